#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QPlainTextEdit>

#include "app/results/results_memo.h"
#include "window_fixture.h"

namespace zarvell::testing {
namespace {

const NumberSeparators Point{".", ","};

const std::string FullNotice =
    "Stopped after 100,000 lines, all the results area holds. Tighten the tolerance, fix a resistor, or run "
    "zarvell-cli, which prints every result.";

const std::string CancelledNotice = "Search cancelled. The lines above are those found before it stopped.";

TEST(ResultsQueue, AClearAndTheLinesAfterItReachTheMemoInOrderOnce)
{
    QPlainTextEdit memo(QStringLiteral("old\ntext"));
    ResultsQueue queue(Point);
    queue.ClearResults();
    queue.AddResult("header");
    queue.AddResult("");
    queue.AddResults("one\ntwo\n");
    AppendResults(memo, queue.Take());
    queue.AddResult("three");
    AppendResults(memo, queue.Take());
    AppendResults(memo, queue.Take());
    EXPECT_EQ(MemoLines(memo), (std::vector<std::string>{"header", "", "one", "two", "three"}));
}

TEST(ResultsQueue, LinesBeforeAClearAreDropped)
{
    QPlainTextEdit memo;
    ResultsQueue queue(Point);
    queue.AddResult("from before");
    queue.ClearResults();
    queue.AddResult("kept");
    AppendResults(memo, queue.Take());
    EXPECT_EQ(MemoLines(memo), std::vector<std::string>{"kept"});
}

struct OverflowCase {
    const char* Name;
    int LinesBefore;
    std::string Block;            // handed in as one block after LinesBefore single lines
    std::vector<std::string> Tail; // the last lines the memo shows
};

class ResultsQueueOverflow : public ::testing::TestWithParam<OverflowCase> {};

// The area takes exactly MaxResultLines lines; the next ends the search, and the notice
// the runner then queues comes last.
TEST_P(ResultsQueueOverflow, KeepsTheLinesThatFitThenTheNotice)
{
    const OverflowCase& row = GetParam();
    QPlainTextEdit memo;
    ResultsQueue queue(Point);
    queue.ClearResults();
    for (int i = 0; i < row.LinesBefore; ++i)
        queue.AddResult("line");
    EXPECT_THROW(queue.AddResults(row.Block), ResultsFull);
    queue.AddEndNotice(EndNotice::AreaFull);
    AppendResults(memo, queue.Take());
    const std::vector<std::string> lines = MemoLines(memo);
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(MaxResultLines) + 1);
    EXPECT_EQ(std::vector<std::string>(lines.end() - static_cast<long>(row.Tail.size()), lines.end()), row.Tail);
}

INSTANTIATE_TEST_SUITE_P(
    OneLineOrABlock, ResultsQueueOverflow,
    ::testing::Values(OverflowCase{"one line too many", MaxResultLines, "extra\n", {"line", FullNotice}},
                      OverflowCase{"a block across the limit is cut", MaxResultLines - 2, "a\nb\nc\nd\n",
                                    {"line", "a", "b", FullNotice}},
                      OverflowCase{"a block beyond the whole area", 0, std::string(2 * MaxResultLines, '\n'),
                                    {"", FullNotice}}),
    ByRowName());

TEST(ResultsQueue, ABlockThatJustFillsTheAreaGoesOnUntilTheNextLine)
{
    ResultsQueue queue(Point);
    queue.ClearResults();
    EXPECT_NO_THROW(queue.AddResults(std::string(MaxResultLines, '\n')));
    EXPECT_THROW(queue.AddResult("one too many"), ResultsFull);
}

struct NoticeCase {
    const char* Name;
    EndNotice Notice;
    std::string Line;
};

class ResultsQueueEndNotice : public ::testing::TestWithParam<NoticeCase> {};

// The notice follows the lines queued before it in the same take, also on a full area.
TEST_P(ResultsQueueEndNotice, FollowsTheLastLinesAndDoesNotCountAsOne)
{
    QPlainTextEdit memo;
    ResultsQueue queue(Point);
    queue.ClearResults();
    queue.AddResults(std::string(MaxResultLines - 1, '\n'));
    queue.AddResult("last");
    queue.AddEndNotice(GetParam().Notice);
    AppendResults(memo, queue.Take());
    const std::vector<std::string> lines = MemoLines(memo);
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(MaxResultLines) + 1);
    EXPECT_EQ(std::vector<std::string>(lines.end() - 2, lines.end()), (std::vector<std::string>{"last", GetParam().Line}));
}

INSTANTIATE_TEST_SUITE_P(
    Notices, ResultsQueueEndNotice,
    ::testing::Values(NoticeCase{"cancelled", EndNotice::Cancelled, CancelledNotice},
                      NoticeCase{"area full", EndNotice::AreaFull, FullNotice}),
    ByRowName());

TEST(ResultsQueue, ANewSearchStartsCountingAgain)
{
    ResultsQueue queue(Point);
    queue.ClearResults();
    queue.AddResults(std::string(MaxResultLines, '\n'));
    queue.ClearResults();
    EXPECT_NO_THROW(queue.AddResults(std::string(MaxResultLines, '\n')));
}

ResultRecord RecordFound(double deviation, std::uint64_t order = 0)
{
    ResultRecord record;
    record.LowDeviation = -deviation;
    record.HighDeviation = deviation;
    record.SearchOrder = order;
    return record;
}

// A search that writes records goes on past the text's limit, so that the table gets the
// best of everything it finds; the text is the same as when a line ends the search.
TEST(ResultsQueue, RecordsBeyondTheTextLimitGoOnToTheTable)
{
    QPlainTextEdit memo;
    ResultsQueue queue(Point);
    queue.ClearResults();
    const int found = MaxResultLines + 500;
    const auto better = static_cast<std::uint64_t>(MaxResultLines + 100);
    for (int i = 0; i < found; ++i) {
        const auto order = static_cast<std::uint64_t>(i);
        EXPECT_NO_THROW(queue.AddRecord(RecordFound(order == better ? 0.0 : 1.0, order), "line"));
        if (i % 1000 == 0 || i == found - 1)
            AppendResults(memo, queue.Take());
    }
    queue.HandOverBest();
    const QueuedResults last = queue.Take();
    EXPECT_EQ(last.Found, static_cast<std::uint64_t>(found));
    EXPECT_TRUE(last.TextFull);
    // The best kept are the one better record, then the first ties.
    ASSERT_TRUE(last.Best);
    ASSERT_EQ(last.Best->size(), MaxTableRecords);
    EXPECT_EQ(last.Best->front().SearchOrder, better);
    EXPECT_EQ(last.Best->back().SearchOrder, MaxTableRecords - 2);
    const std::vector<std::string> lines = MemoLines(memo);
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(MaxResultLines) + 1);
    EXPECT_EQ(lines[MaxResultLines - 1], "line");
    EXPECT_EQ(lines.back(), FullNotice);
}

TEST(ResultsQueue, AClearStartsTheCountsAgain)
{
    ResultsQueue queue(Point);
    queue.ClearResults();
    queue.AddRecord(RecordFound(1.0), "line");
    queue.ClearResults();
    const QueuedResults taken = queue.Take();
    EXPECT_TRUE(taken.Cleared);
    EXPECT_EQ(taken.Found, 0u);
    EXPECT_FALSE(taken.Best);
    EXPECT_TRUE(taken.Lines.empty());
}

std::vector<std::uint64_t> Orders(const BestRecords& best)
{
    std::vector<std::uint64_t> orders;
    for (const ResultRecord& record : *best)
        orders.push_back(record.SearchOrder);
    return orders;
}

// However many records enter the best as the search goes (here every one, each better
// than the last), a snapshot holds only the best few, ranked best first.
TEST(ResultsQueue, ASnapshotHoldsTheBestRecordsBestFirst)
{
    ResultsQueue queue(Point, 3);
    queue.ClearResults();
    int snapshots = 0;
    for (std::uint64_t order = 0; order < 1000; ++order) {
        if (order % 100 == 0)
            queue.WantSnapshot();
        queue.AddRecord(RecordFound(1000.0 - static_cast<double>(order), order), "line");
        const QueuedResults taken = queue.Take();
        if (taken.Best) {
            ++snapshots;
            EXPECT_LE(taken.Best->size(), 3u) << "after " << order;
        }
    }
    EXPECT_EQ(snapshots, 10);
    queue.HandOverBest();
    const QueuedResults last = queue.Take();
    ASSERT_TRUE(last.Best);
    EXPECT_EQ(Orders(last.Best), (std::vector<std::uint64_t>{999, 998, 997}));
}

// A snapshot is made when the window asks and the best changed since the last one; a
// record that does not enter the best, or no record at all, makes none.
TEST(ResultsQueue, ASnapshotIsMadeOnlyWhenAskedAndTheBestChanged)
{
    ResultsQueue queue(Point, 2);
    queue.ClearResults();
    queue.AddRecord(RecordFound(2.0, 0), "line");
    queue.AddRecord(RecordFound(1.0, 1), "line");
    EXPECT_FALSE(queue.Take().Best) << "not asked for";
    queue.WantSnapshot();
    queue.SnapshotIfWanted();
    QueuedResults taken = queue.Take();
    ASSERT_TRUE(taken.Best);
    EXPECT_EQ(Orders(taken.Best), (std::vector<std::uint64_t>{1, 0}));

    queue.WantSnapshot();
    queue.AddRecord(RecordFound(3.0, 2), "line");
    queue.SnapshotIfWanted();
    EXPECT_FALSE(queue.Take().Best) << "a worse record changes nothing";
    queue.SnapshotBest();
    EXPECT_FALSE(queue.Take().Best) << "nor when one is made at once";

    queue.AddRecord(RecordFound(0.5, 3), "line");
    taken = queue.Take();
    ASSERT_TRUE(taken.Best) << "asked for before, made at the next record that changed the best";
    EXPECT_EQ(Orders(taken.Best), (std::vector<std::uint64_t>{3, 1}));
    EXPECT_EQ(taken.Found, 4u);
}

// While the search runs a snapshot holds only the best few; at its end the queue hands
// over every record it kept, ranked exactly as sorting them all would rank them.
TEST(ResultsQueue, SnapshotsHoldTheBestFewAndTheEndHandsOverAllKept)
{
    ResultsQueue queue(Point, 40, 3);
    queue.ClearResults();
    std::vector<ResultRecord> offered;
    for (std::uint64_t order = 0; order < 200; ++order) {
        // Deviations in a scrambled order, with ties that search order must break.
        offered.push_back(RecordFound(static_cast<double>((order * 37) % 50), order));
        queue.AddRecord(offered.back(), "line");
    }
    queue.WantSnapshot();
    queue.SnapshotIfWanted();
    std::ranges::stable_sort(offered, RankOrder{});
    offered.resize(40);
    const QueuedResults live = queue.Take();
    ASSERT_TRUE(live.Best);
    EXPECT_EQ(Orders(live.Best), (std::vector<std::uint64_t>{0, 50, 100}));
    queue.HandOverBest();
    const QueuedResults last = queue.Take();
    ASSERT_TRUE(last.Best);
    EXPECT_EQ(Orders(last.Best), Orders(std::make_shared<const std::vector<ResultRecord>>(offered)));
}

// The window takes the lines a batch at a time, in order, none lost or repeated.
TEST(ResultsQueue, LinesAreTakenABatchAtATime)
{
    QPlainTextEdit memo;
    ResultsQueue queue(Point);
    queue.ClearResults();
    for (int i = 0; i < 10; ++i)
        queue.AddResult(std::to_string(i));
    std::vector<std::size_t> batchLines;
    while (queue.LinesLeft()) {
        const QueuedResults batch = queue.Take(4);
        batchLines.push_back(static_cast<std::size_t>(std::ranges::count(batch.Lines, '\n')));
        AppendResults(memo, batch);
    }
    EXPECT_EQ(batchLines, (std::vector<std::size_t>{4, 4, 2}));
    EXPECT_EQ(MemoLines(memo), (std::vector<std::string>{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}));
}

}  // namespace
}  // namespace zarvell::testing
