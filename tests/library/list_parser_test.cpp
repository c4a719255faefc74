/*
 * Feeds list texts to LoadResistorList and checks what lands in the CandidateTable or which error
 * stops the parse. Two tables of rows cover the line syntax and the line number told with an
 * error, and single tests cover the decimal separator and the capacity of the table. The last
 * tests load the built-in list as it stands and again with commented ranges switched on by
 * deleting the semicolon before their begin marker.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "support/row_names.h"
#include "library/builtin_list.h"
#include "library/file_io.h"
#include "library/list_parser.h"
#include "library/zarvell_error.h"

namespace zarvell {
namespace {

using testing::PrintTo;

struct Entry {
    double Value;
    double Tol;
};

struct ParseCase {
    const char* Name;
    const char* Text;
    std::vector<Entry> Entries;
    const char* Error;  // nullptr when the parse succeeds
};

// Keeps table order, so the comparison with the expected rows checks the place of an entry as well
// as its numbers.
std::vector<Entry> EntriesOf(const CandidateTable& table)
{
    std::vector<Entry> entries;
    for (const TResistor& r : table.Entries())
        entries.push_back({r.Value, r.Tol});
    return entries;
}

class ListParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ListParse, YieldsEntriesOrStopsWithTheWord)
{
    const ParseCase& c = GetParam();
    CandidateTable table;
    if (c.Error) {
        try {
            LoadResistorList(c.Text, table, ".");
            FAIL() << "parse did not stop";
        } catch (const ZarvellError& error) {
            // The text is compared in full, because it has to quote the very word that failed: the
            // value word is tried before the tolerance word, so \"x,y\" reports 'x'.
            EXPECT_EQ(error.what(), std::string(c.Error));
        }
    } else {
        LoadResistorList(c.Text, table, ".");
    }
    // Runs after a failed parse too, since entries read before the error stay in the table:
    // \"5,1\" followed by \"6,x\" leaves the entry for 5.
    const auto entries = EntriesOf(table);
    ASSERT_EQ(entries.size(), c.Entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Compares doubles exactly, which is what lets the row with 1e-320 tell a kept subnormal
        // from zero.
        EXPECT_EQ(entries[i].Value, c.Entries[i].Value) << i;
        EXPECT_EQ(entries[i].Tol, c.Entries[i].Tol) << i;
    }
}

// Tolerances are percentages in the text and fractions in the table, so \"100,5\" is expected as
// 100 and 0.05. Two lines are the same entry when both numbers are equal after conversion: 100 and
// 1E2 merge, as do 0 and -0, while 100 at 1% and 100 at 5% stay apart. A marker has to start its
// line in lower case, but may run on into a longer word.
const ParseCase ParseCases[] = {
    {"SameLineTwiceGivesOneEntry", "begin\n100,1\n100,1\n", {{100, 0.01}}, nullptr},
    {"OtherToleranceGivesSecondEntry", "begin\n100,1\n100,5\n", {{100, 0.01}, {100, 0.05}}, nullptr},
    {"EqualValuesWrittenDifferentlyAreOne", "begin\n100,1\n1E2,1\n", {{100, 0.01}}, nullptr},
    {"BlanksCommasAndNotesSeparate", "begin\n 10,,1 ; note\n", {{10, 0.01}}, nullptr},
    {"BlankSeparatesToo", "begin\n10 1\n", {{10, 0.01}}, nullptr},
    {"ZeroIsTaken", "begin\n0,5\n", {{0, 0.05}}, nullptr},
    {"NegativeIsTaken", "begin\n-10,1\n", {{-10, 0.01}}, nullptr},
    {"MinusZeroEqualsZero", "begin\n0,1\n-0,1\n", {{0, 0.01}}, nullptr},
    {"FirstOccurrenceKeepsItsPlace", "begin\n1,1\n2,1\n1,1\n3,1\n", {{1, 0.01}, {2, 0.01}, {3, 0.01}}, nullptr},
    {"SemicolonInWordStops", "begin\n10;1\n", {}, "'10;1' is not a valid floating point value"},
    {"TabIsNoSeparator", "begin\n10\t1\n", {}, "'10\t1' is not a valid floating point value"},
    {"MissingToleranceIsEmptyWord", "begin\n100\n", {}, "'' is not a valid floating point value"},
    {"SpacesOnlyIsEmptyWord", "begin\n   \n", {}, "'' is not a valid floating point value"},
    {"CapitalEndIsAValueLine", "begin\nEnd\n", {}, "'End' is not a valid floating point value"},
    {"EndlessClosesTheRange", "begin\n5,1\nendless\nnot a number\n", {{5, 0.01}}, nullptr},
    {"BeginPrefixOpensARange", "beginning of range\n5,1\n", {{5, 0.01}}, nullptr},
    {"CommentedMarkerIsAComment", ";begin\n5,1\n", {}, nullptr},
    {"SpacedMarkerIsNoMarker", " begin\n5,1\n", {}, nullptr},
    {"CapitalMarkerIsNoMarker", "Begin\n5,1\n", {}, nullptr},
    {"LettersOutsideRangesAreIgnored", "hello\nbegin\n5,1\nend\nworld\n", {{5, 0.01}}, nullptr},
    {"RangesDoNotNest", "begin\nbegin\n5,1\nend\n6,1\n", {{5, 0.01}}, nullptr},
    {"EndWithoutRangeChangesNothing", "end\nbegin\n5,1\n", {{5, 0.01}}, nullptr},
    {"EntriesBeforeTheErrorStay", "begin\n5,1\n6,x\n7,1\n", {{5, 0.01}}, "'x' is not a valid floating point value"},
    {"ValueWordIsConvertedFirst", "begin\nx,y\n", {}, "'x' is not a valid floating point value"},
    {"UnitLettersAreRefused", "begin\n4k7,1\n", {}, "'4k7' is not a valid floating point value"},
    {"BeyondDoubleIsNoNumber", "begin\n1e309,1\n", {}, "'1e309' is not a valid floating point value"},
    {"InfinityIsNoNumber", "begin\ninf,1\n", {}, "'inf' is not a valid floating point value"},
    {"TooSmallReadsAsZero", "begin\n1e-400,1\n", {{0, 0.01}}, nullptr},
    {"SubnormalIsKept", "begin\n1e-320,1\n", {{1e-320, 0.01}}, nullptr},
    {"ExponentNeedsDigits", "begin\n1e,1\n", {}, "'1e' is not a valid floating point value"},
    {"CrLfAndCrSeparateLines", "begin\r\n1,1\r2,1\r\n", {{1, 0.01}, {2, 0.01}}, nullptr},
    {"EmptyTextGivesNothing", "", {}, nullptr},
};

INSTANTIATE_TEST_SUITE_P(Lines, ListParse, ::testing::ValuesIn(ParseCases), testing::ByRowName());

struct LineCase {
    const char* Name;
    const char* Text;
    std::size_t LineNumber;
};

// Every line counts, whatever it holds and however it ends: comments, empty lines, lines
// outside a range and the markers.
const LineCase LineCases[] = {
    {"FirstValueLine", "begin\nabc,1\n", 2},
    {"CommentsEmptyLinesAndOutsideLinesCount", "; note\n\nabc\nbegin \"metal film\"\n10,1\n\n11,x\n", 7},
    {"CrLfAndLoneCrEachEndOneLine", "begin\r\n10,1\r11,1\r\n12\n", 4},
    {"AfterAClosedAndReopenedRange", "begin\n10,1\nend\nx\nbegin\nbad,1", 6},
};

class ListErrorLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(ListErrorLine, TellsTheLineOfTheFailingValue)
{
    CandidateTable table;
    try {
        // Only a ListLineError is caught below, so an error that carries no line number fails the
        // test.
        LoadResistorList(GetParam().Text, table, ".");
        FAIL() << "parse did not stop";
    } catch (const ListLineError& error) {
        EXPECT_EQ(error.LineNumber(), GetParam().LineNumber);
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, ListErrorLine, ::testing::ValuesIn(LineCases), testing::ByRowName());

TEST(ListParse, CommaDecimalSeparatorStillSeparatesWords)
{
    CandidateTable table;
    // The comma splits words even when it is the decimal separator: the line gives the words 4, 7
    // and 1, read as value 4 and tolerance 7%, and the third word is ignored.
    LoadResistorList("begin\n4,7,1\n", table, ",");
    ASSERT_EQ(table.ResistorCount(), 1);
    EXPECT_EQ(table[0].Value, 4);
    EXPECT_EQ(table[0].Tol, 0.07);
    // With a comma as decimal separator the point has no meaning, so \"4.7\" is no number.
    EXPECT_THROW(LoadResistorList("begin\n4.7,1\n", table, ","), ZarvellError);
}

TEST(ListParse, TableHoldsAtMostMaxResistorsEntries)
{
    std::string text = "begin\n";
    // Writes one distinct value more than the table holds. The last line raises the error, and the
    // MaxResistors entries before it remain.
    for (int i = 1; i <= MaxResistors + 1; ++i)
        text += std::to_string(i) + ",1\n";
    CandidateTable table;
    try {
        LoadResistorList(text, table, ".");
        FAIL() << "parse did not stop";
    } catch (const ZarvellError& error) {
        EXPECT_EQ(std::string(error.what()), "The resistor list holds more than 100001 different values");
    }
    EXPECT_EQ(table.ResistorCount(), MaxResistors);
}

TEST(ListParse, DuplicatesBeyondCapacityAreStillDropped)
{
    std::string text = "begin\n";
    for (int i = 1; i <= MaxResistors; ++i)
        text += std::to_string(i) + ",1\n";
    // The table is full by now, so this line passes only if a repeated entry is recognised before
    // the capacity is checked.
    text += "1,1\n";
    CandidateTable table;
    LoadResistorList(text, table, ".");
    EXPECT_EQ(table.ResistorCount(), MaxResistors);
}

TEST(BuiltinList, HasItsLinesAndYieldsTheFirstRange)
{
    const std::string_view text = BuiltinResistorList();
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1307);
    EXPECT_TRUE(text.ends_with("end\n"));
    CandidateTable table;
    LoadResistorList(text, table, ".");
    // Only the first range is active in the list as delivered, since the others are commented out.
    // The size has to be asserted first, because the checks below index up to 120.
    ASSERT_EQ(table.ResistorCount(), 121);
    EXPECT_EQ(table[0].Value, 10);
    EXPECT_EQ(table[119].Value, 910000);
    EXPECT_EQ(table[120].Value, 1000000);
    for (const TResistor& r : table.Entries())
        EXPECT_EQ(r.Tol, 0.01);
}

TEST(BuiltinList, IsTheDataFileByteForByte)
{
    const std::optional<std::string> file = ReadWholeFile(ZARVELL_BUILTIN_LIST_FILE);
    // Stops the test when the file cannot be read, as the next line dereferences the optional.
    ASSERT_TRUE(file.has_value());
    EXPECT_EQ(BuiltinResistorList(), *file);
}

TEST(BuiltinList, SwitchingOnTheSecondRangeAddsThirtyValues)
{
    std::string text(BuiltinResistorList());
    const std::size_t marker = text.find(";begin \"0.25W RS Metal Film\"");
    ASSERT_NE(marker, std::string::npos);
    // Removes just the semicolon, so that begin stands at the start of its line and opens the
    // range. The 30 new entries follow the 121 of the first range, hence a total of 151 and index
    // 121 for the first new one.
    text.erase(marker, 1);
    CandidateTable table;
    LoadResistorList(text, table, ".");
    ASSERT_EQ(table.ResistorCount(), 151);
    EXPECT_EQ(table[121].Value, 0.1);
    EXPECT_EQ(table[121].Tol, 0.05);
}

TEST(BuiltinList, EveryRangeParsesWhenSwitchedOn)
{
    std::string text(BuiltinResistorList());
    // Searches from the start again after a deletion. The loop ends because each pass shortens the
    // text by one semicolon.
    for (std::size_t at = text.find(";begin"); at != std::string::npos; at = text.find(";begin"))
        text.erase(at, 1);
    CandidateTable table;
    LoadResistorList(text, table, ".");
    EXPECT_GT(table.ResistorCount(), 900);
}

}  // namespace
}  // namespace zarvell
