#pragma once

#include <cmath>

#include "library/zarvell_error.h"

// IEEE double arithmetic in which a division by zero, an invalid operation or an overflow
// is an error instead of a silent infinity or NaN. Each helper does exactly one operation,
// so a formula written with them is evaluated in the order it is written.
namespace zarvell::fp {

[[nodiscard]] inline double Checked(double result)
{
    if (std::isnan(result))
        throw FloatError(FloatFault::InvalidOperation);
    if (std::isinf(result))
        throw FloatError(FloatFault::Overflow);
    return result;
}

[[nodiscard]] inline double Add(double a, double b) { return Checked(a + b); }
[[nodiscard]] inline double Sub(double a, double b) { return Checked(a - b); }
[[nodiscard]] inline double Mul(double a, double b) { return Checked(a * b); }

[[nodiscard]] inline double Div(double a, double b)
{
    if (b == 0.0)
        throw FloatError(a == 0.0 ? FloatFault::InvalidOperation : FloatFault::DivideByZero);
    return Checked(a / b);
}

}  // namespace zarvell::fp
