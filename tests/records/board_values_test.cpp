#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "library/zarvell_error.h"
#include "records/board_text.h"
#include "records/board_values.h"
#include "records/ranking.h"
#include "records/results_queue.h"
#include "support/row_names.h"

namespace zarvell {
namespace {

TResistor Part(double value, double tolPercent) { return {value, tolPercent / 100.0, true}; }

ResultRecord RecordOf(std::vector<TResistor> parts)
{
    ResultRecord record;
    record.PartCount = static_cast<int>(parts.size());
    for (std::size_t slot = 0; slot < parts.size(); ++slot)
        record.Parts[slot] = parts[slot];
    return record;
}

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
    const BoardValues board(ReadBoardFile("; on the board\nbegin \"Board\"\n10000,1\n4700 5 R7\nend\n"));
    EXPECT_EQ(board.Size(), 2U);
    EXPECT_TRUE(board.Holds(Part(10000, 1)));
    EXPECT_FALSE(board.Holds(Part(10000, 0.5)));
    EXPECT_TRUE(board.Holds(Part(4700, 5)));
}

// A bill of materials as EDA tools export it: a line per group of parts, the designators
// in one quoted field, capacitors and other parts beside the resistors.
TEST(BoardValues, ReadFromABillOfMaterialsOnlyItsResistors)
{
    const BoardValues board(ReadBoardFile("\xEF\xBB\xBF\"Reference\",\"Value\",\"Footprint\",\"Qty\"\r\n"
                                          "\"C1,C2\",\"100nF\",\"C_0603\",\"2\"\r\n"
                                          "\"R1,R4\",\"10k\",\"R_0603\",\"2\"\r\n"
                                          "\"R2\",\"4K7\",\"R_0603\",\"1\"\r\n"
                                          "\"U1\",\"LM317\",\"TO-220\",\"1\"\r\n"));
    EXPECT_EQ(board.Size(), 2U);
    EXPECT_TRUE(board.Holds(Part(10000, 0.1)));
    EXPECT_TRUE(board.Holds(Part(4700, 5)));
}

TEST(BoardValues, ABillOfMaterialsWithToleranceAndSemicolons)
{
    const BoardValues board(ReadBoardFile("Designator;Value;Tolerance\nR1;1 kOhm;1%\nR2;2,2k;\nD1;LED;\n"));
    EXPECT_EQ(board.Size(), 2U);
    EXPECT_TRUE(board.Holds(Part(1000, 1)));
    EXPECT_FALSE(board.Holds(Part(1000, 0.5)));
    EXPECT_TRUE(board.Holds(Part(2200, 0.1)));
}

TEST(BoardValues, AResistorWhoseValueDoesNotReadStopsWithItsLine)
{
    try {
        (void)ReadBoardFile("Reference,Value\nR1,10k\nR2,DNP\n");
        FAIL() << "no error";
    } catch (const ZarvellError& error) {
        EXPECT_EQ(std::string(error.what()), "Line 3 of the board file: the value \"DNP\" is no resistance");
    }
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

const std::string HowToWrite = "\" does not read: write values as 4k7, 4.7k or 4700, a tolerance as 4k7/1%";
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
    ResultRecord worse = better;
    worse.LowDeviation = -0.5;
    worse.NewValues = 0;
    EXPECT_TRUE(ReusesBefore(worse, better));
    EXPECT_FALSE(ReusesBefore(better, worse));
    worse.NewValues = 1;
    EXPECT_TRUE(ReusesBefore(better, worse));
    EXPECT_TRUE(RankOrder{RankRule::BestFirst}(better, worse));
}

// The window's and the page's queue counts each record against the board and keeps, with
// their lines, only those that add at most the new values allowed.
TEST(ResultsQueueWithABoard, KeepsTheRecordsAddingFewEnoughNewValues)
{
    ResultsQueue queue({".", ","});
    queue.NameBoard(BoardValues(ParseBoardValues("1k,2k2")), 1);
    queue.AddRecord(RecordOf({Part(1000, 1), Part(2200, 1)}), "both on the board");
    queue.AddRecord(RecordOf({Part(1000, 1), Part(3300, 1), Part(4700, 1)}), "two new");
    queue.AddRecord(RecordOf({Part(3300, 1), Part(3300, 1)}), "one new");
    queue.HandOverBest();
    const QueuedResults taken = queue.Take();
    EXPECT_EQ(taken.Lines, "both on the board\none new\n");
    EXPECT_EQ(taken.Found, 2U);
    ASSERT_EQ(taken.Best->size(), 2U);
    std::vector<int> counts;
    for (const ResultRecord& record : *taken.Best)
        counts.push_back(record.NewValues);
    std::ranges::sort(counts);
    EXPECT_EQ(counts, (std::vector<int>{0, 1}));
}

}  // namespace
}  // namespace zarvell
