#pragma once

namespace zarvell {

// One resistor, or one combination of resistors. Tol is a fraction: 0.01 is 1 %.
struct TResistor {
    double Value = 0.0;
    double Tol = 0.0;
    bool Valid = false;
};

}  // namespace zarvell
