/*
 * Checks the stock counts that a resistor list can carry as the word qty= in third place on a
 * value line. StockCounts::FromList reads the list text and CountOf looks up a part by value and
 * tolerance, adding up its lines. An empty result means that no limit is known, which is different
 * from a count of 0. The tests also make sure that LoadResistorList ignores the counts, and that a
 * malformed one stops the reading with the number of its line.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "library/list_parser.h"
#include "library/stock_counts.h"
#include "support/row_names.h"

namespace zarvell {
namespace {

// Takes the tolerance in percent, as list lines write it, and stores the fraction that the lookup
// compares.
TResistor Part(double value, double tolPercent)
{
    return {value, tolPercent / 100.0, true};
}

struct CountCase {
    std::string Name;
    std::string List;
    // Empty where the stock is not limited by a count; 0 where the part is listed but used up.
    std::optional<std::uint64_t> Count;  // of 4700 ohm at 1 %
};

class StockCountOfAPart : public ::testing::TestWithParam<CountCase> {};

TEST_P(StockCountOfAPart, IsTheThirdWordOfItsLines)
{
    // The part asked for stays the same in all rows, so only the list text decides the result.
    const CountCase& c = GetParam();
    EXPECT_EQ(StockCounts::FromList(c.List, ".").CountOf(Part(4700, 1)), c.Count);
}

// Lines are matched by the number they hold, not by spelling: 4700 and 4.7e3 are one part, with
// 120 + 5 = 125. One line of the part without a count removes the limit altogether, even if that
// line is in another range. Lines outside begin and end, or commented out, add nothing.
INSTANTIATE_TEST_SUITE_P(Lists, StockCountOfAPart,
                         ::testing::ValuesIn(std::vector<CountCase>{
                             {"after a comma", "begin\n4700,1,qty=120,Package: 0603\nend\n", 120},
                             {"after a blank", "begin\n4700 1 qty=120\nend\n", 120},
                             {"none counted", "begin\n4700,1,RC0603\nend\n", std::nullopt},
                             {"only the third word counts", "begin\n4700,1,RC0603,qty=120\nend\n", std::nullopt},
                             {"another tolerance is another part", "begin\n4700,5,qty=120\nend\n", std::nullopt},
                             {"a part on two lines has their sum", "begin\n4700,1,qty=120\n4.7e3,1,qty=5\nend\n", 125},
                             {"a line without a count lifts the limit",
                              "begin \"a\"\n4700,1,qty=120\nend\nbegin\n4700,1\nend\n", std::nullopt},
                             {"none left", "begin\n4700,1,qty=0\nend\n", 0},
                             {"outside a range", "4700,1,qty=120\nbegin\nend\n", std::nullopt},
                             {"in a commented range", ";begin\n;4700,1,qty=120\n;end\n", std::nullopt},
                         }),
                         testing::ByRowName{});

TEST(StockCounts, AreEmptyOnlyWhereNoLineCountsItsPart)
{
    // A third word that is not a count, such as RC0603, leaves the object as empty as no third
    // word at all.
    EXPECT_TRUE(StockCounts::FromList("begin\n4700,1\n10000,1,RC0603\nend\n", ".").Empty());
    EXPECT_FALSE(StockCounts::FromList("begin\n4700,1\n10000,1,qty=3\nend\n", ".").Empty());
}

// Where the decimal separator is a comma, which also parts the words, a list writes
// fractions with an exponent; "4,7" is 4 ohm at 7 %.
TEST(StockCounts, ReadValuesAsTheListDoesWithACommaDecimalSeparator)
{
    // 47e-1 and 470e-2 are both 4.7 ohm, so their counts add to 8 + 2 = 10. In the last value line
    // the comma ends the value 4, and 5e-1 is a tolerance of 0.5 %.
    const StockCounts counts =
        StockCounts::FromList("begin\n47e-1,1,qty=8\n470e-2 1 qty=2\n4,7,qty=5\n4,5e-1,qty=3\nend\n", ",");
    EXPECT_EQ(counts.CountOf(Part(4.7, 1)), 10U);
    EXPECT_EQ(counts.CountOf(Part(4, 7)), 5U);
    EXPECT_EQ(counts.CountOf(Part(4, 0.5)), 3U);
}

// The list's own reading takes a counted list as the same list without its counts.
TEST(StockCounts, LeaveTheListsTableAsItIsWithoutThem)
{
    CandidateTable counted;
    CandidateTable plain;
    // The part with qty=0 must still be in the table: a count of 0 limits what is in stock but
    // does not take the part out of the list.
    LoadResistorList("begin \"Drawer\"\n4700,1,qty=120,Note: reel\n1000,5,qty=0\nend\n", counted, ".");
    LoadResistorList("begin \"Drawer\"\n4700,1\n1000,5\nend\n", plain, ".");
    ASSERT_EQ(counted.ResistorCount(), plain.ResistorCount());
    for (int i = 0; i < plain.ResistorCount(); ++i) {
        EXPECT_EQ(counted[i].Value, plain[i].Value);
        EXPECT_EQ(counted[i].Tol, plain[i].Tol);
    }
}

struct BadCountCase {
    std::string Name;
    std::string Line;
    std::string Message;
};

class BadStockCount : public ::testing::TestWithParam<BadCountCase> {};

TEST_P(BadStockCount, StopsTheReadingAtItsLine)
{
    const BadCountCase& c = GetParam();
    try {
        (void)StockCounts::FromList("begin\n10000,1\n" + c.Line + "\nend\n", ".");
        FAIL() << "no error";
    } catch (const ListLineError& error) {
        EXPECT_EQ(error.LineNumber(), 3U);
        EXPECT_EQ(std::string(error.what()), c.Message);
    }
}

// The limit is 2 to the power 53, up to which a double holds each whole number exactly. The next
// number, 9007199254740993, would round down to the limit as a double, so the row that uses it
// fails if the count is range-checked only after such a conversion.
const std::string NoCount = " is not a count in stock: write qty= and a whole number up to 9007199254740992";

// The last row has a good count but a bad value: list lines do not take the 4k7 shorthand, and the
// error then tells of the value, not of the count.
INSTANTIATE_TEST_SUITE_P(Lines, BadStockCount,
                         ::testing::ValuesIn(std::vector<BadCountCase>{
                             {"a word", "4700,1,qty=many", "'qty=many'" + NoCount},
                             {"a fraction", "4700,1,qty=2.5", "'qty=2.5'" + NoCount},
                             {"below zero", "4700,1,qty=-1", "'qty=-1'" + NoCount},
                             {"no number", "4700,1,qty=", "'qty='" + NoCount},
                             {"beyond what a list holds", "4700,1,qty=9007199254740993",
                              "'qty=9007199254740993'" + NoCount},
                             {"a value the list refuses", "4k7,1,qty=5", "'4k7' is not a valid floating point value"},
                         }),
                         testing::ByRowName{});

}  // namespace
}  // namespace zarvell
