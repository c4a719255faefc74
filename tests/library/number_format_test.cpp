/*
 * Checks how numbers become text. FormatLine fills printf-like directives with the given
 * separators, and each FormatCase row is tried with an English and a German pair. FixedDigits and
 * TypedDigits both round to a number of decimals but start from different things: the exact binary
 * value, or the decimal number as it was typed.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "support/row_names.h"
#include "library/number_format.h"

namespace zarvell {
namespace {

using testing::PrintTo;

// The decimal separator comes first, then the grouping separator.
const NumberSeparators English{".", ","};
const NumberSeparators German{",", "."};

struct FormatCase {
    const char* Name;
    const char* Format;
    double Value;
    const char* English;
    const char* German;
};

class FormatDirective : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatDirective, PrintsWithEitherSeparators)
{
    const FormatCase& c = GetParam();
    EXPECT_EQ(FormatLine(c.Format, {c.Value}, English), c.English);
    EXPECT_EQ(FormatLine(c.Format, {c.Value}, German), c.German);
}

const FormatCase FormatCases[] = {
    {"GroupedIsPaddedToWidth", "%12.2n", 4700, "    4,700.00", "    4.700,00"},
    {"GroupedMillion", "%12.2n", 1000000, "1,000,000.00", "1.000.000,00"},
    {"GroupedLongerThanWidthIsWhole", "%12.2n", 123456789012.0, "123,456,789,012.00", "123.456.789.012,00"},
    {"GroupedBelowOneThousand", "%12.2n", 0.1, "        0.10", "        0,10"},
    {"GroupedNegative", "%12.2n", -1234.5, "   -1,234.50", "   -1.234,50"},
    {"MinusCountsInWidth", "%6.2f", -1, " -1.00", " -1,00"},
    {"FixedHasNoGrouping", "%12.4f", 66666.66666666667, "  66666.6667", "  66666,6667"},
    {"WidthIsAMinimum", "%12.4f", 100000000, "100000000.0000", "100000000,0000"},
    {"OneDecimal", "%1.1f", 1, "1.0", "1,0"},
    {"ExactTieRoundsAwayFromZero", "%1.1f", 0.25, "0.3", "0,3"},
    {"NegativeTieRoundsAwayFromZero", "%1.1f", -0.25, "-0.3", "-0,3"},
    {"NearTieRoundsByValue", "%1.2f", 2.675, "2.67", "2,67"},
    {"CarryAddsADigit", "%1.1f", 9.96, "10.0", "10,0"},
    {"NegativeZeroHasNoSign", "%6.2f", -0.001, "  0.00", "  0,00"},
    {"NoDecimals", "%3.0f", 2.5, "  3", "  3"},
    {"NotANumberPrintsNa", "%6.2f", std::numeric_limits<double>::quiet_NaN(), "   n/a", "   n/a"},
    {"InfinityPrintsNa", "%6.2f", std::numeric_limits<double>::infinity(), "   n/a", "   n/a"},
};

INSTANTIATE_TEST_SUITE_P(Directives, FormatDirective, ::testing::ValuesIn(FormatCases), testing::ByRowName());

TEST(FormatLine, TakesArgumentsInOrderAndPrintsPercentSigns)
{
    // %% prints a percent sign and takes no argument, so the two values serve the two number
    // directives.
    EXPECT_EQ(FormatLine("Imp = %12.2n (%2.2f%%)", {4700, 1}, English), "Imp =     4,700.00 (1.00%)");
    EXPECT_EQ(FormatLine("V =%5.2f ..%5.2f, I =%7.1fuA", {4.91, 5.1, 945.8}, English),
              "V = 4.91 .. 5.10, I =  945.8uA");
}

TEST(FormatLine, PadsByCharactersNotBytes)
{
    const NumberSeparators french{",", "\u202F"};
    // The separator U+202F is one character but three bytes in UTF-8. The number has 8 characters
    // and needs 4 blanks to reach 12; counting its 10 bytes would give only 2.
    EXPECT_EQ(FormatLine("%12.2n", {4700}, french), "    4\u202F700,00");
}

TEST(FixedDigits, RoundsTheBinaryValueNotItsShortestText)
{
    EXPECT_EQ(FixedDigits(1.005, 2), "1.00");  // 1.005 is 1.00499999999999989...
    EXPECT_EQ(FixedDigits(0.125, 2), "0.13");
    // 1e300 has 301 digits before the decimal point, and they are written out in full, without an
    // exponent.
    EXPECT_EQ(FixedDigits(1e300, 0).size(), 301u);
}

TEST(TypedDigits, RoundsTheNumberAsWritten)
{
    EXPECT_EQ(TypedDigits(2.345, 2), "2.35");
    // The double nearest 1.005 lies below it, so FixedDigits gives 1.00. Rounding the typed digits
    // sees a tie and gives 1.01.
    EXPECT_EQ(TypedDigits(1.005, 2), "1.01");
    EXPECT_EQ(TypedDigits(-0.004, 2), "0.00");
    EXPECT_EQ(TypedDigits(1234, 6), "1234.000000");
    EXPECT_EQ(TypedDigits(99.9995, 3), "100.000");
}

}  // namespace
}  // namespace zarvell
