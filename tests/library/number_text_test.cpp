#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "library/number_text.h"
#include "support/row_names.h"

namespace zarvell {
namespace {

using testing::PrintTo;

struct MagnitudeCase {
    std::string Name;
    std::string Word;
    std::optional<double> Value;  // no value: no number
};

// Whether a number beyond a double is too small (read as zero, keeping its sign) or too
// large (no number) depends on its magnitude, not on the sign of its exponent.
std::vector<MagnitudeCase> MagnitudeCases()
{
    const std::string zeros(400, '0');
    return {
        {"FractionBelowADoubleIsZero", "0." + zeros + "1", 0.0},
        {"NegativeFractionBelowADoubleIsMinusZero", "-0." + zeros + "1", -0.0},
        {"PositiveExponentLeavingItBelowIsZero", "0." + zeros + "1e5", 0.0},
        {"DigitsBeyondADoubleDespiteANegativeExponent", "1" + zeros + "e-10", std::nullopt},
        {"NegativeExponentBringingDigitsIntoRange", "1" + zeros + "e-300", 1e100},
        {"PositiveExponentBringingAFractionIntoRange", "0." + zeros + "1e401", 1.0},
        {"ExponentOfManyDigitsBelow", "1e-99999999999999999999999", 0.0},
        {"ExponentOfManyDigitsBeyond", "1e+99999999999999999999999", std::nullopt},
        {"ZeroWithAnExponentOfManyDigits", "0e99999999999999999999999", 0.0},
    };
}

class NumberMagnitude : public ::testing::TestWithParam<MagnitudeCase> {};

TEST_P(NumberMagnitude, TooSmallIsZeroAndTooLargeIsNoNumber)
{
    const MagnitudeCase& c = GetParam();
    const std::optional<double> value = ParseNumber(c.Word, ".");
    ASSERT_EQ(value.has_value(), c.Value.has_value());
    if (value) {
        EXPECT_EQ(*value, *c.Value);
        EXPECT_EQ(std::signbit(*value), std::signbit(*c.Value));
    }
}

INSTANTIATE_TEST_SUITE_P(Words, NumberMagnitude, ::testing::ValuesIn(MagnitudeCases()), testing::ByRowName());

}  // namespace
}  // namespace zarvell
