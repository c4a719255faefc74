/*
 * These tests cover how the values already on a board are read and how results are counted against
 * them. Text reaches a list of parts in one of two ways: ParseBoardValues takes values typed in a
 * line, and ReadBoardFile takes a list file or a table such as a bill of materials. ReadBoardTable
 * also reports the columns it used and the rows it skipped. A BoardValues built from the parts
 * answers Holds and NewValuesOf, and the ranking and the results queue work with that count. Text
 * that cannot be read must throw a ZarvellError, and in several tests its message is compared word
 * for word.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "library/file_io.h"
#include "library/list_text.h"
#include "library/zarvell_error.h"
#include "records/board_text.h"
#include "records/board_values.h"
#include "records/ranking.h"
#include "records/results_queue.h"
#include "support/row_names.h"

namespace zarvell {
namespace {

// Tolerances are written in per cent here but held as fractions, so Part(4700, 5) stores 0.05.
TResistor Part(double value, double tolPercent) { return {value, tolPercent / 100.0, true}; }

// The count is set along with the parts, because slots beyond it keep their default resistor.
// Nothing checks the number of parts against the slots a record has, so a row must not list more
// than fit.
ResultRecord RecordOf(std::vector<TResistor> parts)
{
    ResultRecord record;
    record.PartCount = static_cast<int>(parts.size());
    for (std::size_t slot = 0; slot < parts.size(); ++slot)
        record.Parts[slot] = parts[slot];
    return record;
}

// Board is text in the form a user types and goes through ParseBoardValues, so each row exercises
// the parser as well as the count.
struct NewValuesCase {
    std::string Name;
    std::string Board;
    std::vector<TResistor> Parts;
    int NewValues;
};

class NewValues : public ::testing::TestWithParam<NewValuesCase> {};

TEST_P(NewValues, CountThePartsTheBoardDoesNotHold)
{
    const NewValuesCase& c = GetParam();
    const BoardValues board(ParseBoardValues(c.Board));
    EXPECT_EQ(board.NewValuesOf(RecordOf(c.Parts)), c.NewValues);
}

// A board value with a tolerance serves a part of the same value whose tolerance is equal or
// looser, and one without a tolerance serves that value at whatever tolerance the rows ask for.
// One matching entry is enough: with 10k/5% and 10k/0.1% on the board, a 10k part at 1 % is served
// by the second, so nothing is new. Missing parts are counted by value and tolerance together: 10k
// at 1 % used twice adds one, while 10k at 1 % and at 5 % adds two.
const NewValuesCase NewValuesCases[] = {
    {"every part on the board", "10k, 4k7", {Part(10000, 1), Part(4700, 5)}, 0},
    {"one value missing", "10k", {Part(10000, 1), Part(4700, 5)}, 1},
    {"shorthand and plain numbers name the same value", "4.7k,4700,2k2", {Part(4700, 1), Part(2200, 1)}, 0},
    {"a tighter tolerance on the board serves a looser part", "10k/1%", {Part(10000, 5)}, 0},
    {"the same tolerance on the board serves the part", "10k/1", {Part(10000, 1)}, 0},
    {"a looser tolerance on the board does not", "10k/5%", {Part(10000, 1)}, 1},
    {"a part used twice counts once", "1k", {Part(10000, 1), Part(10000, 1), Part(1000, 1)}, 1},
    {"the same value at two tolerances is two parts", "1k", {Part(10000, 1), Part(10000, 5)}, 2},
    {"a close value is another value", "10k", {Part(10001, 1)}, 1},
    {"a value on the board at two tolerances serves the tighter part", "10k/5%,10k/0.1%", {Part(10000, 1)}, 0},
};

INSTANTIATE_TEST_SUITE_P(Boards, NewValues, ::testing::ValuesIn(NewValuesCases), testing::ByRowName());

TEST(BoardValues, ReadFromAListFileWithTheirTolerances)
{
    // The list may open with a comment after a semicolon, and its values stand between begin and
    // end. The tolerance follows the value in per cent, after a comma or a space, and the trailing
    // R7 does not disturb the reading.
    const BoardValues board(ReadBoardFile("; on the board\nbegin \"Board\"\n10000,1\n4700 5 R7\nend\n"));
    EXPECT_EQ(board.Size(), 2U);
    EXPECT_TRUE(board.Holds(Part(10000, 1)));
    // The board's 10k is a 1 % part, too loose to stand in for one of 0.5 %.
    EXPECT_FALSE(board.Holds(Part(10000, 0.5)));
    EXPECT_TRUE(board.Holds(Part(4700, 5)));
}

// A bill of materials as EDA tools export it: a line per group of parts, the designators
// in one quoted field, capacitors and other parts beside the resistors.
TEST(BoardValues, ReadFromABillOfMaterialsOnlyItsResistors)
{
    // The text starts with the UTF-8 byte order mark and ends its lines with CR LF, and neither
    // may spoil the first heading or the last field. The capacitor and the LM317 are left out,
    // which leaves the two values counted below.
    const BoardValues board(ReadBoardFile("\xEF\xBB\xBF\"Reference\",\"Value\",\"Footprint\",\"Qty\"\r\n"
                                          "\"C1,C2\",\"100nF\",\"C_0603\",\"2\"\r\n"
                                          "\"R1,R4\",\"10k\",\"R_0603\",\"2\"\r\n"
                                          "\"R2\",\"4K7\",\"R_0603\",\"1\"\r\n"
                                          "\"U1\",\"LM317\",\"TO-220\",\"1\"\r\n"));
    EXPECT_EQ(board.Size(), 2U);
    // The table has no tolerance column, so its 10k serves even a 0.1 % part.
    EXPECT_TRUE(board.Holds(Part(10000, 0.1)));
    EXPECT_TRUE(board.Holds(Part(4700, 5)));
}

TEST(BoardValues, ABillOfMaterialsWithToleranceAndSemicolons)
{
    // With semicolons between the fields a comma can be a decimal sign, so 2,2k reads as 2200. R2
    // leaves its tolerance empty and therefore serves a 0.1 % part below, while R1's stated 1 %
    // does not serve one of 0.5 %.
    const BoardValues board(ReadBoardFile("Designator;Value;Tolerance\nR1;1 kOhm;1%\nR2;2,2k;\nD1;LED;\n"));
    EXPECT_EQ(board.Size(), 2U);
    EXPECT_TRUE(board.Holds(Part(1000, 1)));
    EXPECT_FALSE(board.Holds(Part(1000, 0.5)));
    EXPECT_TRUE(board.Holds(Part(2200, 0.1)));
}

// The build must define ZARVELL_STOCK_FIXTURES as a string literal naming the fixtures' directory.
// The check is an EXPECT because gtest's ASSERT macros work only in functions returning void; a
// file that cannot be read fails the test and goes on as empty text.
std::string FixtureText(const std::string& name)
{
    const auto bytes = ReadWholeFile(std::string(ZARVELL_STOCK_FIXTURES) + "/" + name);
    EXPECT_TRUE(bytes.has_value()) << name;
    return DecodeText(bytes.value_or(""));
}

// A board part as read: its resistance and its tolerance in per cent, where it has one.
struct ReadPart {
    double Ohms;
    // Empty means the file gave no tolerance, which is a different thing from a tolerance of zero.
    std::optional<double> TolPercent;
    bool operator==(const ReadPart&) const = default;
};

// Parts are expected in the reader's order and one for each row taken, so a value that stands in
// two rows is listed twice, as 3300 is in the first case.
struct BoardFileCase {
    std::string Name;
    std::string File;
    std::vector<ReadPart> Parts;
    std::string ColumnsUsed;
    std::vector<std::size_t> SkippedLines;
};

class BoardFile : public ::testing::TestWithParam<BoardFileCase> {};

TEST_P(BoardFile, GivesItsResistorsAndSaysWhichColumnsItRead)
{
    const BoardFileCase& c = GetParam();
    const BoardReading reading = ReadBoardTable(FixtureText(c.File));
    std::vector<ReadPart> parts;
    // The reader holds tolerances as fractions and the table gives them in per cent; a missing one
    // stays missing instead of becoming zero.
    for (const BoardPart& part : reading.Parts)
        parts.push_back({part.Ohms, part.Tol ? std::optional(*part.Tol * 100.0) : std::nullopt});
    EXPECT_EQ(parts.size(), c.Parts.size());
    // A wrong number of parts is reported above without ending the test, so the loop runs only to
    // the shorter length and still compares what both lists have.
    for (std::size_t i = 0; i < std::min(parts.size(), c.Parts.size()); ++i) {
        EXPECT_EQ(parts[i].Ohms, c.Parts[i].Ohms) << "part " << i;
        EXPECT_EQ(parts[i].TolPercent.has_value(), c.Parts[i].TolPercent.has_value()) << "part " << i;
        // Both must be present before either is dereferenced; a mismatch in presence has already
        // been reported by the check above.
        if (parts[i].TolPercent && c.Parts[i].TolPercent) {
            // Multiplying the fraction by 100 may round, so the percentages are compared within a
            // few units in the last place, while the resistances must match exactly.
            EXPECT_DOUBLE_EQ(*parts[i].TolPercent, *c.Parts[i].TolPercent) << "part " << i;
        }
    }
    EXPECT_EQ(reading.ColumnsUsed, c.ColumnsUsed);
    std::vector<std::size_t> skippedLines;
    for (const SkippedStockRow& row : reading.Skipped)
        skippedLines.push_back(row.LineNumber);
    EXPECT_EQ(skippedLines, c.SkippedLines);
}

// ColumnsUsed repeats the headings as the file spells them, including the colon of "Description:"
// and the full stop of "Order Qty.". It also says where nothing was found, as for quantities in
// the second case and for designators in the third.
const BoardFileCase BoardFileCases[] = {
    {"a board editor's bill of materials with semicolons and a Designation column",
     "kicad_bom_semicolon.csv",
     {{10000, std::nullopt}, {4700, 1}, {3300, std::nullopt}, {3300, std::nullopt}},
     "values in Designation; tolerances from the value or description; quantities in Quantity; resistors told by "
     "Designator",
     {4, 6}},
    {"an assembler's bill of materials with the values in its Comment column",
     "assembler_bom.csv",
     {{10000, std::nullopt}, {3300, 1}, {4700, 1}, {3300, std::nullopt}},
     "values in Comment (the value inside the text); tolerances from the value or description; no quantities; "
     "resistors told by Designator",
     {3, 6}},
    {"a distributor's cart with colons after its headings",
     "distributor_cart.csv",
     {{10000, 1}, {3300, 1}, {1000, 1}, {1000, 1}},
     "values in Description: (the value inside the text); tolerances from the value or description; quantities in "
     "Order Qty.; no category or designator column",
     {5}},
};

INSTANTIATE_TEST_SUITE_P(Shapes, BoardFile, ::testing::ValuesIn(BoardFileCases), testing::ByRowName());

TEST(BoardValues, AResistorWhoseValueDoesNotReadStopsWithItsLine)
{
    try {
        (void)ReadBoardFile("Reference,Value\nR1,10k\nR2,DNP\n");
        // Without this the test would pass when no exception is thrown at all.
        FAIL() << "no error";
    } catch (const ZarvellError& error) {
        EXPECT_EQ(std::string(error.what()), "Line 3 of the board file: the value \"DNP\" is no resistance");
    }
}

// A row fills either File or Text and leaves the other empty; an empty File selects Text.
struct BadBoardFileCase {
    std::string Name;
    std::string File;  // a fixture, or
    std::string Text;
    std::string Message;
};

class BadBoardFile : public ::testing::TestWithParam<BadBoardFileCase> {};

TEST_P(BadBoardFile, StopsAtTheResistorThatDoesNotRead)
{
    try {
        // This reference ends with the try block, so the handler fetches the row through GetParam
        // again.
        const BadBoardFileCase& c = GetParam();
        (void)ReadBoardFile(c.File.empty() ? c.Text : FixtureText(c.File));
        FAIL() << "no error";
    } catch (const ZarvellError& error) {
        EXPECT_EQ(std::string(error.what()), GetParam().Message);
    }
}

// The value 1,000 could mean one or a thousand, and it is refused instead of guessed. A resistor's
// tolerance that is unreadable or zero also stops the reading with its line number. A table
// without a column of values has no single line at fault, so its message speaks of the whole file.
const BadBoardFileCase BadBoardFileCases[] = {
    {"a value that may be a thousand", "drawer_semicolon.csv", "",
     "Line 7 of the board file: the value \"1,000\" is no resistance"},
    {"a description naming no one value", "inventory_export.csv", "",
     "Line 8 of the board file: the value \"RES SMD 1% 0603 value to be checked\" is no resistance"},
    {"a tolerance that does not read", "", "Ref,Value,Tol\nR1,1k,tight\n",
     "Line 2 of the board file: tolerance 'tight' cannot be read"},
    {"a tolerance of nothing", "", "Ref,Value,Tol\nR1,1k,0%\n",
     "Line 2 of the board file: the tolerance 0 % is no part's tolerance"},
    {"no column of values", "", "Designator,Footprint\nC1,0603\n",
     "The board file gives no value: it is neither a table with a column of values (Value, Comment, Designation, "
     "Description...) nor a list with values between begin and end"},
};

INSTANTIATE_TEST_SUITE_P(Files, BadBoardFile, ::testing::ValuesIn(BadBoardFileCases), testing::ByRowName());

// A bill of materials pasted into the dialog's box reads as the file does, and the dialog
// says which columns it read; values typed read as before.
TEST(BoardText, APastedTableReadsAsTheFileAndSaysItsColumns)
{
    const std::string pasted = "Comment,Designator,Footprint\n10k,\"R1,R2\",0603\n100nF,C1,0603\n4k7,R3,0603\n";
    // R1 and R2 share one row and give one value; with 4k7 that makes two, and the capacitor's row
    // is the one counted as skipped in the verdict below.
    EXPECT_EQ(ReadBoardValues(pasted).Size(), 2U);
    EXPECT_EQ(
        BoardVerdict(pasted),
        "2 values on the board, 1 row skipped: values in Comment (the value inside the text); tolerances from the "
        "value or description; no quantities; resistors told by Designator.");
    // Values typed in a line have no columns or skipped rows to report, so only the count is
    // given.
    EXPECT_EQ(BoardVerdict("10k, 4k7, 100k/1%"), "3 values on the board.");
    // Without a designator or category column nothing tells the resistors apart, so both rows are
    // taken.
    EXPECT_EQ(BoardVerdict("Value\n10k\n4k7\n"),
              "2 values on the board, 0 rows skipped: values in Value; tolerances from the value or description; no "
              "quantities; no category or designator column.");
    // Blank text means that no board is wanted and gives a plain verdict, whereas ParseBoardValues
    // throws on text holding only commas.
    EXPECT_EQ(BoardVerdict(" \n"), "No board: results are not counted against one.");
}

// A settings file keeps a line: a table pasted whole is kept as the values it gives.
TEST(BoardText, APastedTableIsStoredAsTheValuesItGives)
{
    const std::string pasted = "Reference,Value,Tolerance\nR1,4k7,1%\nC1,100n,\nR2 R3,10k,\n";
    const std::string stored = BoardTextToStore(pasted);
    // Values are written in plain ohms with the tolerance after a slash. The capacitor is gone,
    // and the row for R2 and R3 gives 10000 once.
    EXPECT_EQ(stored, "4700/1%, 10000");
    // The stored line must read back to the same parts as the table it came from, or the board
    // would change when settings are loaded again.
    const std::vector<BoardPart> again = ParseBoardValues(stored);
    const std::vector<BoardPart> read = ReadBoardFile(pasted);
    // The loop indexes both lists by the length of one, so unequal lengths must end the test here.
    ASSERT_EQ(again.size(), read.size());
    for (std::size_t i = 0; i < read.size(); ++i) {
        EXPECT_EQ(again[i].Ohms, read[i].Ohms);
        EXPECT_EQ(again[i].Tol, read[i].Tol);
    }
    // Text that is not a table is returned unchanged, line break and shorthand included.
    EXPECT_EQ(BoardTextToStore("10k,\n 4k7/1%"), "10k,\n 4k7/1%");
    // Storing does not judge the text either: "ten" would make ParseBoardValues throw, yet here it
    // is kept as typed.
    EXPECT_EQ(BoardTextToStore("10k, ten"), "10k, ten");
}

// Some tools head the references' column Designation, others the values'.
TEST(BoardText, ADesignationColumnOfReferencesTellsTheResistors)
{
    // The cells under Designation are references here, so Value supplies the resistances. The
    // capacitors stand between two resistor rows, and the second part must therefore be the 2200
    // of the last row.
    const BoardReading reading = ReadBoardTable("Designation,Value,Qty\nR1 R2,10k,2\nC1-C4,1u,4\nR3-R4,2k2,2\n");
    ASSERT_EQ(reading.Parts.size(), 2U);
    EXPECT_EQ(reading.Parts[1].Ohms, 2200.0);
    ASSERT_EQ(reading.Skipped.size(), 1U);
    EXPECT_EQ(reading.Skipped[0].Reason, "not a resistor (Designation 'C1-C4')");
}

TEST(BoardText, AZeroOhmJumperIsNoValueOnTheBoard)
{
    // In a table a 0 ohm resistor is skipped with a reason and the reading goes on, while a typed
    // value of 0 is refused as an error.
    const BoardReading reading = ReadBoardTable("Reference,Value\nR1,0R\nR2,10k\n");
    ASSERT_EQ(reading.Parts.size(), 1U);
    ASSERT_EQ(reading.Skipped.size(), 1U);
    EXPECT_EQ(reading.Skipped[0].Reason, "a 0 ohm jumper");
}

struct BadBoardCase {
    std::string Name;
    std::string Text;
    std::string Message;
};

class BadBoard : public ::testing::TestWithParam<BadBoardCase> {};

TEST_P(BadBoard, IsRefusedNamingWhatDoesNotRead)
{
    try {
        (void)ParseBoardValues(GetParam().Text);
        FAIL() << "no error";
    } catch (const ZarvellError& error) {
        EXPECT_EQ(std::string(error.what()), GetParam().Message);
    }
}

// It opens with the closing quotation mark, so a row adds only the start of the message and the
// text at fault. It must stay above BadBoardCases, since globals of one source file are
// initialised in order and the rows use it.
const std::string HowToWrite = "\" does not read: write values as 4k7, 4.7k or 4700, a tolerance as 4k7/1%";
// The message quotes only the entry that fails, as it was typed: "10k, ten" is refused for "ten"
// alone. Empty entries between commas are passed over, so " , ," ends with no values and gets a
// message of its own.
const BadBoardCase BadBoardCases[] = {
    {"a word", "10k, ten", "The board value \"ten" + HowToWrite},
    {"milli is no multiplier", "4m7", "The board value \"4m7" + HowToWrite},
    {"no tolerance after the slash", "10k/", "The board value \"10k/" + HowToWrite},
    {"a tolerance of zero", "10k/0%", "The board value \"10k/0%" + HowToWrite},
    {"a resistance of zero", "0", "The board value \"0" + HowToWrite},
    {"nothing but commas", " , ,", "No board values given: write them as 10k,4k7,100k/1%"},
};

INSTANTIATE_TEST_SUITE_P(Values, BadBoard, ::testing::ValuesIn(BadBoardCases), testing::ByRowName());

TEST(BoardValues, AFileWithoutValuesIsRefused)
{
    EXPECT_THROW((void)ReadBoardFile("Designator,Footprint\nC1,0603\n"), ZarvellError);
}

// Fewer new values first, best first among equals: a worse record that needs no new
// value goes before a better one that needs one.
TEST(ReusesBefore, FewestNewValuesThenTheBestFirstRule)
{
    ResultRecord better;
    better.LowDeviation = -0.1;
    better.HighDeviation = 0.1;
    better.NewValues = 1;
    // The copy takes over the count of one new value, so only the two figures set next differ from
    // the better record.
    ResultRecord worse = better;
    worse.LowDeviation = -0.5;
    worse.NewValues = 0;
    EXPECT_TRUE(ReusesBefore(worse, better));
    EXPECT_FALSE(ReusesBefore(better, worse));
    // With the counts equal at one, the errors decide: 0.1 goes before 0.5, as it does under the
    // best-first rule.
    worse.NewValues = 1;
    EXPECT_TRUE(ReusesBefore(better, worse));
    EXPECT_TRUE(RankOrder{RankRule::BestFirst}(better, worse));
}

// The window's and the page's queue counts each record against the board and keeps, with
// their lines, only those that add at most the new values allowed.
TEST(ResultsQueueWithABoard, KeepsTheRecordsAddingFewEnoughNewValues)
{
    ResultsQueue queue({".", ","});
    // The board is named before any record is added, with at most one new value allowed.
    queue.NameBoard(BoardValues(ParseBoardValues("1k,2k2")), 1);
    queue.AddRecord(RecordOf({Part(1000, 1), Part(2200, 1)}), "both on the board");
    // 3300 and 4700 are both missing from the board, which is one more than allowed, so neither
    // the record nor its line may come out.
    queue.AddRecord(RecordOf({Part(1000, 1), Part(3300, 1), Part(4700, 1)}), "two new");
    // 3300 fills two slots but counts as a single new value, which keeps this record within the
    // limit.
    queue.AddRecord(RecordOf({Part(3300, 1), Part(3300, 1)}), "one new");
    // The best records are handed over before Take, which then returns them together with the
    // lines and the count.
    queue.HandOverBest();
    const QueuedResults taken = queue.Take();
    EXPECT_EQ(taken.Lines, "both on the board\none new\n");
    EXPECT_EQ(taken.Found, 2U);
    ASSERT_EQ(taken.Best->size(), 2U);
    std::vector<int> counts;
    for (const ResultRecord& record : *taken.Best)
        counts.push_back(record.NewValues);
    // Sorting leaves the order of the best records out of this check; only the counts written into
    // them matter.
    std::ranges::sort(counts);
    EXPECT_EQ(counts, (std::vector<int>{0, 1}));
}

}  // namespace
}  // namespace zarvell
