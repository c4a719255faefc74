#pragma once

#include "engine/relaxed_tests.h"

namespace zarvell {

// The arm values that pass the relaxed tests: Low to High, inclusive. Low is -infinity
// when no test bounds the arm from below, High +infinity when none bounds it from above.
struct TArmWindow {
    double Low = 0.0;
    double High = 0.0;

    [[nodiscard]] bool Empty() const { return !(Low <= High); }
};

// Found by bisection over the doubles between MinArmValue and MaxArmValue: the window's
// edges are the exact values at which the relaxed tests change their outcome.
[[nodiscard]] TArmWindow ArmWindow(const TRelaxedTests& tests);

}  // namespace zarvell
