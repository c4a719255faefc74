/*
 * Checks how a power is written with a prefix and four significant digits, and how many decimals
 * such a figure needs. Each EngineeringCase is written twice, with English and with German
 * separators, and each DecimalsCase asks SignificantDecimals alone. In both tables the cases that
 * matter most are those where rounding adds a whole digit.
 */
#include <gtest/gtest.h>

#include <limits>

#include "library/engineering_text.h"
#include "support/row_names.h"

namespace zarvell {
namespace {

using testing::PrintTo;

// The decimal separator comes first, the grouping separator second.
const NumberSeparators English{".", ","};
const NumberSeparators German{",", "."};

struct EngineeringCase {
    const char* Name;
    double Watts;
    const char* English;
    const char* German;
};

class EngineeringPower : public ::testing::TestWithParam<EngineeringCase> {};

TEST_P(EngineeringPower, ReadsWithFourSignificantDigitsInEitherSeparators)
{
    const EngineeringCase& c = GetParam();
    EXPECT_EQ(EngineeringText(c.Watts, "W", 4, English), c.English);
    EXPECT_EQ(EngineeringText(c.Watts, "W", 4, German), c.German);
}

// The prefix has to be settled after rounding: 999.96 µW to four digits is 1000, which must read
// 1.000 mW, while 999.4 µW stays as it is. Below a microwatt there is no smaller prefix, so
// decimals are added instead, as in 0.5000 µW. NaN and infinity give an empty text without even
// the unit.
const EngineeringCase EngineeringCases[] = {
    {"microwatts that four decimals of a watt would show as zero", 36e-6, "36.00 µW", "36,00 µW"},
    {"below a microwatt still in microwatts", 0.5e-6, "0.5000 µW", "0,5000 µW"},
    {"milliwatts", 1.0 / 396, "2.525 mW", "2,525 mW"},
    {"hundreds of milliwatts", 0.12345678, "123.5 mW", "123,5 mW"},
    {"watts", 1.5, "1.500 W", "1,500 W"},
    {"thousands of watts keep their whole digits, grouped", 12345.6, "12,346 W", "12.346 W"},
    {"a rounding that reaches a thousand takes the next prefix", 999.96e-6, "1.000 mW", "1,000 mW"},
    {"a rounding that reaches a thousand milliwatts gives watts", 0.99996, "1.000 W", "1,000 W"},
    {"a rounding that adds a whole digit drops a decimal", 9.99996e-3, "10.00 mW", "10,00 mW"},
    {"just below a prefix's thousand stays with it", 999.4e-6, "999.4 µW", "999,4 µW"},
    {"exactly a milliwatt", 1e-3, "1.000 mW", "1,000 mW"},
    {"nothing at all in watts", 0.0, "0.000 W", "0,000 W"},
    {"no figure writes nothing", std::numeric_limits<double>::quiet_NaN(), "", ""},
    {"an infinity writes nothing", std::numeric_limits<double>::infinity(), "", ""},
};

INSTANTIATE_TEST_SUITE_P(Figures, EngineeringPower, ::testing::ValuesIn(EngineeringCases), testing::ByRowName());

struct DecimalsCase {
    const char* Name;
    double Value;
    int Decimals;
};

class SignificantDecimalsOf : public ::testing::TestWithParam<DecimalsCase> {};

TEST_P(SignificantDecimalsOf, KeepFourSignificantDigits)
{
    EXPECT_EQ(SignificantDecimals(GetParam().Value, 4), GetParam().Decimals);
}

// Decimals are counted after rounding: 9.99996 becomes 10.00 and keeps 2. For 36e-6 the first
// significant digit is the fifth decimal, so four digits need 8. The count never falls below 0 in
// these rows, even with five whole digits, and zero counts as having one whole digit.
INSTANTIATE_TEST_SUITE_P(Figures, SignificantDecimalsOf,
                         ::testing::Values(DecimalsCase{"one whole digit", 2.5252, 3},
                                           DecimalsCase{"carry into a second whole digit", 9.99996, 2},
                                           DecimalsCase{"more whole digits than significant ones", 12345.6, 0},
                                           DecimalsCase{"a small fraction of a watt", 36e-6, 8},
                                           DecimalsCase{"exactly a power of ten", 1000.0, 0},
                                           DecimalsCase{"a negative figure as its size", -0.0255, 5},
                                           DecimalsCase{"zero", 0.0, 3}),
                         testing::ByRowName());

}  // namespace
}  // namespace zarvell
