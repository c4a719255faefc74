/*
 * Checks how ranges in a resistor list get their names and how entries remember their range.
 * RangeName takes the name from a begin line. LoadResistorList stores the names in the
 * CandidateTable in the order the ranges open, and an entry's Range is an index into them. RangeOf
 * looks that index up by value and tolerance for the tests.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "library/list_parser.h"
#include "support/row_names.h"

namespace zarvell {
namespace {

using testing::PrintTo;

struct NameCase {
    std::string Name;
    std::string BeginLine;
    std::string RangeName;
};

// The five letters of begin go first, then blanks and tabs at both ends, then one pair of outer
// quotes. Nothing is trimmed after the quotes are gone, so \" padded \" keeps its blanks. A single
// quote character is no pair and stays.
const NameCase NameCases[] = {
    {"Quoted", "begin \"0.125W metal film\"", "0.125W metal film"},
    {"Unquoted", "begin E12 carbon, 5%", "E12 carbon, 5%"},
    {"None", "begin", ""},
    {"Blanks only", "begin   \t ", ""},
    {"Blanks and tabs around", "begin \t drawer 3 \t  ", "drawer 3"},
    {"Blanks inside the quotes stay", "begin \" padded \"  ", " padded "},
    {"Empty quotes", "begin \"\"", ""},
    {"Only outer quotes go", "begin \"say \"hi\"\"", "say \"hi\""},
    {"One quote alone stays", "begin \"", "\""},
    {"Unmatched quote stays", "begin \"open", "\"open"},
    {"Quoted right after begin", "begin\"tight\"", "tight"},
    {"Rest of a longer word", "beginning of stock", "ning of stock"},
};

class RangeNameRule : public ::testing::TestWithParam<NameCase> {};

TEST_P(RangeNameRule, IsTheTrimmedTextAfterBeginUnquoted)
{
    EXPECT_EQ(RangeName(GetParam().BeginLine), GetParam().RangeName);
}

INSTANTIATE_TEST_SUITE_P(Lines, RangeNameRule, ::testing::ValuesIn(NameCases), testing::ByRowName());

// The range of the table's entry with this value and tolerance; NoRange when there is none.
std::int32_t RangeOf(const CandidateTable& table, double value, double tol)
{
    // Tolerance is part of the key: 100 at 5% and 100 at 1% are separate entries and may belong to
    // different ranges.
    for (const TResistor& entry : table.Entries())
        if (entry.Value == value && entry.Tol == tol)
            return entry.Range;
    return NoRange;
}

// Each entry keeps the range it first came from, the one whose line the table keeps.
TEST(RangeNames, EachEntryKeepsTheFirstRangeThatHoldsIt)
{
    CandidateTable table;
    LoadResistorList("begin \"E24 5%\"\n100,5\n220,5\nend\n"
                     "; begin \"commented\"\n"
                     "begin drawer\n220,5\n330,1\n100,1\nend\n"
                     "begin\n330,1\n470,1\n",
                     table, ".");
    EXPECT_EQ(table.RangeNames().size(), 3u);
    // A range without a name still takes its place, with an empty string. The commented begin
    // opens no range and uses up no index.
    EXPECT_EQ(std::vector<std::string>(table.RangeNames().begin(), table.RangeNames().end()),
              (std::vector<std::string>{"E24 5%", "drawer", ""}));
    // The 220 in drawer and the 330 in the last range repeat earlier entries, so they add nothing
    // and the first range stands. 100 at 1% is new, as the list held it at 5% only.
    const std::vector<std::int32_t> expected{0, 0, 1, 1, 2};  // 100 5%, 220 5%, 330 1%, 100 1%, 470 1%
    ASSERT_EQ(table.ResistorCount(), 5);
    for (int n = 0; n < table.ResistorCount(); ++n)
        EXPECT_EQ(table[n].Range, expected[static_cast<std::size_t>(n)]) << n;
    EXPECT_EQ(RangeOf(table, 220, 0.05), 0);
    EXPECT_EQ(RangeOf(table, 100, 0.01), 1);
    EXPECT_EQ(RangeOf(table, 470, 0.01), 2);
    EXPECT_EQ(RangeOf(table, 470, 0.05), NoRange);
}

TEST(RangeNames, ABeginInsideARangeStartsTheNextOne)
{
    CandidateTable table;
    // No end is needed between the two: inner opens as range 1. The repeated 10 stays with range
    // 0, and 22 goes to range 1.
    LoadResistorList("begin outer\n10,1\nbegin inner\n10,1\n22,1\nend\n", table, ".");
    EXPECT_EQ(table.RangeNames().size(), 2u);
    EXPECT_EQ(RangeOf(table, 10, 0.01), 0);
    EXPECT_EQ(RangeOf(table, 22, 0.01), 1);
}

TEST(RangeNames, ANewListForgetsTheOldRanges)
{
    CandidateTable table;
    LoadResistorList("begin old\n10,1\nend\n", table, ".");
    // Loading into a table already in use replaces both entries and names. Indexes start at 0
    // again, so 22 now has the index that 10 had before.
    LoadResistorList("begin new\n22,1\nend\n", table, ".");
    ASSERT_EQ(table.RangeNames().size(), 1u);
    EXPECT_EQ(table.RangeNames()[0], "new");
    EXPECT_EQ(RangeOf(table, 10, 0.01), NoRange);
    EXPECT_EQ(RangeOf(table, 22, 0.01), 0);
}

}  // namespace
}  // namespace zarvell
