/*
 * Checks the blocks of list lines that SeriesBlock makes for an E-series over a range of
 * resistances: a begin line, one line per value with its tolerance, and an end line. Blocks are
 * compared with literal text and also loaded through LoadResistorList, whose table must match
 * SeriesValueTexts. Further tests pin the exact decimals of the values, the decimal separators,
 * the twelve-decade limit, the messages for refused requests and the reading of series names.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "library/list_parser.h"
#include "library/list_text.h"
#include "library/number_text.h"
#include "library/series_block.h"
#include "library/zarvell_error.h"
#include "support/row_names.h"

namespace zarvell {
namespace {

using testing::PrintTo;

// Request holds the series, the low end, the high end and the tolerance in percent, in that order.
// Both ends belong to the range.
struct BlockCase {
    std::string Name;
    SeriesBlockRequest Request;
    // Counts the value lines alone, without begin and end.
    std::size_t ValueLines;
    std::string FirstLines;  // the begin line and the first value line
    std::string LastLines;   // the last value line and end
};

// The counts follow from the series: E96 from 10 to 1e6 covers five decades of 96 values, plus 1
// for the closing 1000000, which gives 481. E12 from 4500 to 50000 holds four values from 4700 to
// 8200 and nine from 10000 to 47000, so 13. E48 has nothing between 101 and 104; the block is then
// just begin and end, which is why both text fields of that row are the same.
const BlockCase BlockCases[] = {
    {"E96 over five decades", {ESeries::E96, 10, 1e6, 1}, 5 * 96 + 1, "begin \"E96 1% 10R-1M\"\n10,1\n",
     "976000,1\n1000000,1\nend\n"},
    {"E24 below one ohm", {ESeries::E24, 0.1, 1, 5}, 25, "begin \"E24 5% 0R1-1R\"\n0.1,5\n", "0.91,5\n1,5\nend\n"},
    {"E12 between values keeps those inside", {ESeries::E12, 4500, 50000, 10}, 13, "begin \"E12 10% 4k5-50k\"\n4700,10\n",
     "39000,10\n47000,10\nend\n"},
    {"E192 irregular value", {ESeries::E192, 918, 922, 0.1}, 1, "begin \"E192 0.1% 918R-922R\"\n920,0.1\n",
     "920,0.1\nend\n"},
    {"E3 in megohms", {ESeries::E3, 1e6, 4.7e7, 20}, 6, "begin \"E3 20% 1M-47M\"\n1000000,20\n",
     "22000000,20\n47000000,20\nend\n"},
    {"E6 one value at both ends", {ESeries::E6, 0.47, 0.47, 0}, 1, "begin \"E6 0% 0R47-0R47\"\n0.47,0\n",
     "0.47,0\nend\n"},
    {"E48 with no value inside", {ESeries::E48, 101, 104, 2}, 0, "begin \"E48 2% 101R-104R\"\nend\n",
     "begin \"E48 2% 101R-104R\"\nend\n"},
};

class SeriesBlockLines : public ::testing::TestWithParam<BlockCase> {};

TEST_P(SeriesBlockLines, StartAndEndAsTheStockDoes)
{
    const BlockCase& c = GetParam();
    const std::string block = SeriesBlock(c.Request);
    // The 2 stands for the begin and end lines. The line break after end must not count as one
    // more, empty line.
    EXPECT_EQ(SplitLines(block).size(), c.ValueLines + 2) << block;
    EXPECT_TRUE(block.starts_with(c.FirstLines)) << block;
    EXPECT_TRUE(block.ends_with(c.LastLines)) << block;
}

// What the list reader makes of the block is exactly its values, ascending, at the
// tolerance asked for.
TEST_P(SeriesBlockLines, ReadsBackThroughTheListReader)
{
    const BlockCase& c = GetParam();
    CandidateTable table;
    LoadResistorList(SeriesBlock(c.Request), table, ".");
    // The expected values come from the library as well, so this test shows that the block and the
    // reader agree. That the values themselves are right rests on the literal texts in BlockCases
    // and in the SeriesValueTexts tests.
    const std::vector<std::string> values = SeriesValueTexts(c.Request.Series, c.Request.Low, c.Request.High);
    // Stops here on a mismatch, because the loop indexes values by the table's count.
    ASSERT_EQ(table.ResistorCount(), static_cast<int>(values.size()));
    for (int n = 0; n < table.ResistorCount(); ++n) {
        EXPECT_EQ(table[n].Value, ParseNumber(values[static_cast<std::size_t>(n)], ".")) << n;
        // The table holds tolerances as fractions. Dividing by 100.0 here gives the double that
        // the reader must arrive at, so exact comparison works even for 0.1 %.
        EXPECT_EQ(table[n].Tol, c.Request.TolPercent / 100.0) << n;
        if (n > 0) {
            EXPECT_LT(table[n - 1].Value, table[n].Value) << n;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Blocks, SeriesBlockLines, ::testing::ValuesIn(BlockCases), testing::ByRowName());

struct SeparatorCase {
    std::string Name;
    std::string DecimalSeparator;
    std::string Begin;
    std::string FirstValues;
};

const SeparatorCase SeparatorCases[] = {
    {"Point", ".", "begin \"E12 2.5% 0R1-10R\"\n", "0.1,2.5\n0.12,2.5\n"},
    {"Comma takes an exponent", ",", "begin \"E12 2,5% 0R1-10R\"\n", "1e-1,25e-1\n12e-2,25e-1\n"},
    {"Other mark in the point's place", "\u00B7", "begin \"E12 2\u00B75% 0R1-10R\"\n",
     "0\u00B71,2\u00B75\n0\u00B712,2\u00B75\n"},
};

class SeriesBlockSeparators : public ::testing::TestWithParam<SeparatorCase> {};

// Whole values stay as they are, and every line reads back with the same separator.
TEST_P(SeriesBlockSeparators, ReadBackWithTheListsDecimalSeparator)
{
    const SeparatorCase& c = GetParam();
    const SeriesBlockRequest request{ESeries::E12, 0.1, 10, 2.5};
    const std::string block = SeriesBlock(request, c.DecimalSeparator);
    EXPECT_TRUE(block.starts_with(c.Begin + c.FirstValues)) << block;
    // The line break in front ties the match to the start of a line, so that the value 10 is found
    // and not the end of some longer number.
    EXPECT_NE(block.find("\n10,"), std::string::npos) << block;
    CandidateTable table;
    LoadResistorList(block, table, c.DecimalSeparator);
    const std::vector<std::string> values = SeriesValueTexts(request.Series, request.Low, request.High);
    ASSERT_EQ(table.ResistorCount(), static_cast<int>(values.size()));
    for (int n = 0; n < table.ResistorCount(); ++n) {
        // SeriesValueTexts writes a point whatever separator the list uses, so these texts are
        // parsed with a point even in the comma row.
        EXPECT_EQ(table[n].Value, ParseNumber(values[static_cast<std::size_t>(n)], ".")) << n;
        EXPECT_EQ(table[n].Tol, 2.5 / 100.0) << n;
    }
}

INSTANTIATE_TEST_SUITE_P(Separators, SeriesBlockSeparators, ::testing::ValuesIn(SeparatorCases),
                         testing::ByRowName());

// Fractions of an ohm are written from the table's digits, never through a double that
// would print 0.46999999.
TEST(SeriesValueTexts, AreExactDecimals)
{
    EXPECT_EQ(SeriesValueTexts(ESeries::E6, 0.01, 1),
              (std::vector<std::string>{"0.01", "0.015", "0.022", "0.033", "0.047", "0.068", "0.1", "0.15", "0.22",
                                        "0.33", "0.47", "0.68", "1"}));
    // Near the low end the E192 steps are 0.00001 ohm, so the texts need five decimals, and 0.001
    // must not gain trailing zeros.
    EXPECT_EQ(SeriesValueTexts(ESeries::E192, 1.0e-3, 1.02e-3), (std::vector<std::string>{"0.001", "0.00101", "0.00102"}));
    // At the high end the texts must stay plain digits; an exponent such as 1e12 would fail.
    EXPECT_EQ(SeriesValueTexts(ESeries::E24, 9.1e11, 1e12), (std::vector<std::string>{"910000000000", "1000000000000"}));
}

TEST(SeriesValueTexts, TwelveDecadesHoldEveryValueOnce)
{
    const auto values = SeriesValueTexts(ESeries::E12, 1, 1e12);
    // Twelve decades of twelve values, plus 1 for the closing end, make 145. A power of ten that
    // was written both as the end of one decade and the start of the next would raise the count.
    EXPECT_EQ(values.size(), 12u * 12u + 1u);
    EXPECT_EQ(values.front(), "1");
    EXPECT_EQ(values.back(), "1000000000000");
}

struct RefusedCase {
    std::string Name;
    SeriesBlockRequest Request;
    std::string Message;
};

// The messages give range ends in two ways: as plain numbers where the end itself is refused, and
// in shorthand where the two ends are compared, so 4700 reads 4k7 and 1.01e12 reads 1010000M. The
// NaN row matters because NaN compares false with everything, so a check that merely asks for a
// tolerance below 0 would let it through. An infinite end is refused as an end, not as too many
// decades.
const RefusedCase RefusedCases[] = {
    {"Low end zero", {ESeries::E12, 0, 100, 1}, "the range must start above 0 ohm, not at 0"},
    {"Low end negative", {ESeries::E12, -10, 100, 1}, "the range must start above 0 ohm, not at -10"},
    {"High end negative", {ESeries::E12, 10, -100, 1}, "the range must end above 0 ohm, not at -100"},
    {"Low above high", {ESeries::E12, 4700, 1000, 1}, "the range starts above its end: 4k7 is above 1k"},
    {"More than twelve decades", {ESeries::E96, 1, 1.01e12, 1}, "the range from 1R to 1010000M spans more than 12 decades"},
    {"Negative tolerance", {ESeries::E96, 10, 100, -1}, "the tolerance must be 0 or more, not -1"},
    {"Tolerance no number", {ESeries::E96, 10, 100, std::numeric_limits<double>::quiet_NaN()},
     "the tolerance must be 0 or more, not nan"},
    {"End no number", {ESeries::E96, 10, std::numeric_limits<double>::infinity(), 1},
     "the range must end above 0 ohm, not at inf"},
};

class SeriesBlockRefused : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(SeriesBlockRefused, NamesTheProblem)
{
    const RefusedCase& c = GetParam();
    try {
        (void)SeriesBlock(c.Request);
        // Reached only if the call returns, so a request that is taken by mistake fails instead of
        // passing unnoticed.
        FAIL() << "no error";
    } catch (const ZarvellError& error) {
        EXPECT_EQ(std::string(error.what()), c.Message);
    }
}

INSTANTIATE_TEST_SUITE_P(Requests, SeriesBlockRefused, ::testing::ValuesIn(RefusedCases), testing::ByRowName());

// The limit is inclusive, while the 1.01e12 row above is just past it. The second range starts at
// 0.001, which has no exact double, and must still count as twelve decades.
TEST(SeriesBlock, TwelveDecadesExactlyAreTaken)
{
    EXPECT_NO_THROW(CheckSeriesBlock({ESeries::E3, 1, 1e12, 20}));
    EXPECT_NO_THROW(CheckSeriesBlock({ESeries::E3, 0.001, 1e9, 20}));
}

TEST(ReadESeries, UnknownNameListsTheSeries)
{
    // Series names are read without regard to case.
    EXPECT_EQ(ReadESeries("e48"), ESeries::E48);
    try {
        (void)ReadESeries("E5");
        FAIL() << "no error";
    } catch (const ZarvellError& error) {
        EXPECT_EQ(std::string(error.what()), "unknown series 'E5'; the series are E3, E6, E12, E24, E48, E96 or E192");
    }
}

}  // namespace
}  // namespace zarvell
