#pragma once

#include <cstdint>

namespace zarvell {

// The range of a resistor that came from no range of the list: a fixed resistor, or a
// combination of resistors.
inline constexpr std::int32_t NoRange = -1;

// One resistor, or one combination of resistors. Tol is a fraction: 0.01 is 1 %. Range is
// the index of the list's range an entry of the candidate table came from; it travels
// with the entry into the search's slots and so into the records, at no cost to the search.
struct TResistor {
    double Value = 0.0;
    double Tol = 0.0;
    bool Valid = false;
    std::int32_t Range = NoRange;
};

}  // namespace zarvell
