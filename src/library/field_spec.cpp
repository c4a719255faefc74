/*
 * Turns typed text or a given number into the value a field holds. Both readers parse, substitute
 * 0 when no number was read, and pass the result through HeldValue, so typed and set numbers obey
 * the same rules.
 */
#include "library/field_spec.h"

#include <algorithm>
#include <string>

#include "library/number_format.h"
#include "library/double_text.h"
#include "library/number_text.h"
#include "library/resistance_text.h"

namespace zarvell {

const FieldSpec& FieldSpecOf(NumericRule rule)
{
    return RuleSpecs[static_cast<std::size_t>(rule)];
}

namespace {

double RoundedToDecimals(double x, int decimals)
{
    const std::string text = TypedDigits(x, decimals);
    double rounded = 0.0;
    (void)ReadDouble(text.data(), text.data() + text.size(), rounded);
    return rounded;
}

}  // namespace

double HeldValue(double x, const FieldSpec& spec)
{
    const double held = spec.FullPrecision ? x : RoundedToDecimals(x, spec.Decimals);
    // Clamping comes last, so rounding cannot leave the range. Without the HasRange test, a spec
    // with both bounds 0 would turn every number into 0.
    return spec.HasRange() ? std::clamp(held, spec.MinValue, spec.MaxValue) : held;
}

double ReadFieldText(std::string_view text, const FieldSpec& spec, std::string_view decimalSeparator)
{
    return HeldValue(ParseNumber(text, decimalSeparator).value_or(0.0), spec);
}

double ReadResistanceFieldText(std::string_view text, const FieldSpec& spec, std::string_view decimalSeparator)
{
    return HeldValue(ParseResistance(text, decimalSeparator).value_or(0.0), spec);
}

}  // namespace zarvell
