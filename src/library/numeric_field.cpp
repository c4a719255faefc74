/*
 * Rounds a double to what its field can show, by writing it with the field's decimals and reading
 * that text back.
 */
#include "library/numeric_field.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "library/number_format.h"

namespace zarvell {

double HeldValue(double x, const TFieldSpec& spec)
{
    const std::string text = FixedDigits(x, spec.Decimals);
    double held = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), held);
    // Clamping comes last, as rounding can carry a value past an end.
    return spec.HasRange() ? std::clamp(held, spec.MinValue, spec.MaxValue) : held;
}

}  // namespace zarvell
