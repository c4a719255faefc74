/*
 * Holds LineFormat, which takes a format once and then appends lines from it, to the text
 * FormatLine gives for the same format, numbers and separators. A table of awkward numbers runs
 * under four separator sets, and a random test repeats the comparison 200,000 times with one
 * format object. No expected number is written out, so a change in FormatLine moves the
 * expectation with it. The last test covers bad formats and missing arguments.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <stdexcept>
#include <string>

#include "calc/line_format.h"
#include "support/row_names.h"

namespace zarvell {
namespace {

using testing::PrintTo;

constexpr double Infinity = std::numeric_limits<double>::infinity();

std::string Formatted(std::string_view format, std::initializer_list<double> args, const NumberSeparators& separators)
{
    // Text already in the line shows that Append adds to the end and does not replace it.
    std::string line = "kept ";
    LineFormat(format).Append(line, args, separators);
    return line;
}

struct FormatCase {
    const char* Name;
    const char* Format;
    double Value;
};

class FormatsLines : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatsLines, PrintsWhatFormatLinePrints)
{
    const FormatCase& c = GetParam();
    // Some separators take several bytes, U+202F three of them in UTF-8, so code that assumes one
    // byte per separator fails here.
    for (const NumberSeparators& separators :
         {NumberSeparators{".", ","}, NumberSeparators{",", "."}, NumberSeparators{",", "\u202f"}, NumberSeparators{"::", "'''"}}) {
        EXPECT_EQ(Formatted(c.Format, {c.Value}, separators), "kept " + FormatLine(c.Format, {c.Value}, separators))
            << separators.Decimal << separators.Thousands;
    }
}

// 0.25 and 2.5 are exact ties in binary, while the double for -2.675 lies slightly nearer zero.
// 9.5e16 counted in hundredths is 9.5e18, above the signed 64-bit limit of about 9.22e18.
const FormatCase FormatCases[] = {
    {"Grouped", "R1 =%12.2n (%%)", 1234567.891},
    {"TieRoundsAwayFromZero", "%1.1f", 0.25},
    {"NegativeTie", "%6.2f", -2.675},
    {"TieInBinary", "%3.4f", 0.00005},
    {"NegativeRoundsToZero", "%6.2f", -0.004},
    {"NegativeZero", "%6.2f", -0.0},
    {"WiderThanWidth", "%3.4f", 123456.789},
    {"NoDecimals", "%5.0f", 2.5},
    {"DefaultDecimals", "%8f", 3.14159},
    {"NoWidth", "%.3n", 98765.4321},
    {"Huge", "%12.2n", 1e300},
    {"BeyondQuickRange", "%12.2n", 9.5e16},
    {"Tiny", "%12.2n", 1e-300},
    {"NotANumber", "%6.2f", std::numeric_limits<double>::quiet_NaN()},
    {"Infinite", "%6.2f", -Infinity},
    {"ManyDecimals", "%1.12f", 1.0 / 3.0},
};

INSTANTIATE_TEST_SUITE_P(Numbers, FormatsLines, ::testing::ValuesIn(FormatCases), testing::ByRowName());

TEST(LineFormatRandom, PrintsWhatFormatLinePrintsForNumbersOfEverySize)
{
    std::mt19937_64 rng(5);
    std::uniform_real_distribution<double> exponent(-8, 18), unit(0, 1);
    const NumberSeparators separators{".", ","};
    const LineFormat format("V =%5.2f ..%5.2f, I =%7.1fuA, R1 =%12.2n (%1.1f%%)%3.4f");
    for (int i = 0; i < 200000; ++i) {
        // The exponent is drawn evenly, so each power of ten from 1e-8 to 1e18 is equally likely,
        // and about three numbers in ten are negative.
        double x = std::pow(10.0, exponent(rng)) * (unit(rng) < 0.3 ? -1 : 1);
        if (unit(rng) < 0.2)
            x = std::round(x * 2000) / 2000;  // ties at every number of decimals used here
        // One argument for each of the six conversions; %% takes none. Using the same x throughout
        // shows it to every width and number of decimals.
        const std::initializer_list<double> args = {x, x, x, x, x, x};
        std::string line;
        format.Append(line, args, separators);
        ASSERT_EQ(line, FormatLine("V =%5.2f ..%5.2f, I =%7.1fuA, R1 =%12.2n (%1.1f%%)%3.4f", args, separators))
            << "x = " << x;
    }
}

TEST(LineFormatErrors, AreThoseOfFormatLine)
{
    EXPECT_THROW(LineFormat("%5.2d"), std::logic_error);
    EXPECT_THROW(LineFormat("ends with %"), std::logic_error);
    std::string line;
    // The format is well formed, so the error has to come from giving one argument to two
    // conversions.
    EXPECT_THROW(LineFormat("%5.2f %5.2f").Append(line, {1.0}, {}), std::logic_error);
}

}  // namespace
}  // namespace zarvell
