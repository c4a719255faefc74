/*
 * Checks that a search started by SearchRunner works beside the test's own thread and that its
 * lines, ranked records, progress and end come back through signals. ResultsTaken carries batches,
 * which ShowTextIn appends to a memo, and Finished carries the kind of end with an error text. A
 * test starts a function that writes to the sink, steers it with an atomic flag or Cancel, and
 * calls Outcome before it judges the final text.
 */
#include <atomic>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QSignalSpy>

#include "app/results/search_runner.h"
#include "library/zarvell_error.h"
#include "window_fixture.h"

namespace zarvell::testing {
namespace {

const std::string CancelledNotice = "Search cancelled. The lines above are those found before it stopped.";

// Numbered lines, one every tenth of a millisecond, until asked to stop.
void CountUntilStopped(ResultSink& sink, const SearchOptions& options)
{
    sink.ClearResults();
    // The stop is polled once per line, so a cancel is noticed after about one sleep. The loop
    // then simply returns without throwing, and it is up to the runner to report a cancel rather
    // than a normal end.
    for (int i = 0; !options.Stop.StopRequested(); ++i) {
        sink.AddResult(std::to_string(i));
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
}

// The runner's stream shown as the results area shows its text.
void ShowTextIn(SearchRunner& runner, QPlainTextEdit& memo)
{
    // The memo is also the context object: Qt runs the lambda in the memo's thread and drops the
    // connection when the memo goes, so the captured reference does not outlive it.
    QObject::connect(&runner, &SearchRunner::ResultsTaken, &memo,
                     [&memo](const QueuedResults& batch) { AppendResults(memo, batch); });
}

class SearchRunnerTest : public ::testing::Test {
protected:
    // Connected before a test can start a search, so no batch is missed.
    SearchRunnerTest() { ShowTextIn(Runner, Memo); }

    // Waits for the search to end; how it ended and the error text.
    std::pair<SearchEnd, QString> Outcome()
    {
        // The spy's wait succeeds only on a signal that comes during the wait, so the end must
        // still be outstanding when Outcome is called. Ten seconds is the limit for a search that
        // hangs.
        EXPECT_TRUE(Finished.wait(10000));
        EXPECT_FALSE(Runner.IsRunning());
        // Taking the signal out of the spy lets a second search in the same test read its own end.
        const QList<QVariant> arguments = Finished.takeFirst();
        return {arguments.at(0).value<SearchEnd>(), arguments.at(1).toString()};
    }

    // Starts with old text, so comparing all lines also proves that ClearResults removed it.
    // Declared before Runner and so destroyed after it, which keeps the memo alive for as long as
    // the runner may send batches.
    QPlainTextEdit Memo{QStringLiteral("from the last search")};
    SearchRunner Runner{{".", ","}};
    QSignalSpy Finished{&Runner, &SearchRunner::Finished};
};

TEST_F(SearchRunnerTest, EveryLineArrivesInOrder)
{
    Runner.Start([](ResultSink& sink, const SearchOptions&) {
        sink.ClearResults();
        for (int i = 0; i < 30000; ++i)
            sink.AddResult(std::to_string(i));
    });
    EXPECT_TRUE(Runner.IsRunning());
    EXPECT_EQ(Outcome().first, SearchEnd::Completed);
    const std::vector<std::string> lines = MemoLines(Memo);
    ASSERT_EQ(lines.size(), 30000u);
    for (int i = 0; i < 30000; ++i)
        ASSERT_EQ(lines[static_cast<std::size_t>(i)], std::to_string(i));
}

TEST_F(SearchRunnerTest, LinesAndProgressShowWhileTheSearchRuns)
{
    QSignalSpy progress(&Runner, &SearchRunner::ProgressChanged);
    // The search holds itself open until this is set, so whatever is seen before then must have
    // arrived while it was running.
    std::atomic<bool> release = false;
    Runner.Start([&](ResultSink& sink, const SearchOptions& options) {
        sink.ClearResults();
        sink.AddResult("first");
        options.Progress(0.25);
        while (!release)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        sink.AddResult("last");
    });
    EXPECT_TRUE(Eventually([&] { return MemoLines(Memo) == std::vector<std::string>{"first"}; }));
    EXPECT_TRUE(Eventually([&] { return !progress.isEmpty() && progress.last().at(0).toDouble() == 0.25; }));
    EXPECT_TRUE(Runner.IsRunning());
    release = true;
    EXPECT_EQ(Outcome().first, SearchEnd::Completed);
    EXPECT_EQ(MemoLines(Memo), (std::vector<std::string>{"first", "last"}));
}

// The deviation is laid out evenly on both sides, 2.0 giving -2.0 to 2.0, so the smaller one is
// better from either side. The order tells the records apart afterwards.
ResultRecord RecordFound(double deviation, std::uint64_t order)
{
    ResultRecord record;
    record.LowDeviation = -deviation;
    record.HighDeviation = deviation;
    record.SearchOrder = order;
    return record;
}

// A search that finds nothing for a while still shows what it found before, ranked.
TEST_F(SearchRunnerTest, TheBestRecordsArriveWhileTheSearchRunsAndRankedAtItsEnd)
{
    BestRecords shown;
    QObject::connect(&Runner, &SearchRunner::ResultsTaken, &Memo, [&shown](const QueuedResults& batch) {
        // A batch may come without records; keeping the last list that did come stops such a batch
        // from wiping it.
        if (batch.Best)
            shown = batch.Best;
    });
    std::atomic<bool> release = false;
    Runner.Start([&](ResultSink& sink, const SearchOptions& options) {
        sink.ClearResults();
        sink.AddRecord(RecordFound(2.0, 0), "worse");
        // Only progress is reported in this loop, so the first record has to get out without
        // another one pushing it.
        while (!release) {
            options.Progress(0.5);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        sink.AddRecord(RecordFound(1.0, 1), "better");
    });
    EXPECT_TRUE(Eventually([&] { return shown && shown->size() == 1; }));
    EXPECT_TRUE(Runner.IsRunning());
    release = true;
    EXPECT_EQ(Outcome().first, SearchEnd::Completed);
    ASSERT_TRUE(shown);
    ASSERT_EQ(shown->size(), 2u);
    // The record found second, with order 1, leads the ranking because 1.0 is closer than 2.0,
    // while the memo keeps the order in which the lines were found.
    EXPECT_EQ(shown->front().SearchOrder, 1u);
    EXPECT_EQ(MemoLines(Memo), (std::vector<std::string>{"worse", "better"}));
}

TEST_F(SearchRunnerTest, CancelKeepsTheLinesFoundAndSaysSo)
{
    Runner.Start(CountUntilStopped);
    ASSERT_TRUE(Eventually([&] { return Memo.blockCount() > 10; }));
    Runner.Cancel();
    EXPECT_EQ(Outcome().first, SearchEnd::Cancelled);
    std::vector<std::string> lines = MemoLines(Memo);
    // More than 10 blocks means at least 11 before the cancel, and the notice adds one, which
    // makes at least 12.
    ASSERT_GT(lines.size(), 11u);
    EXPECT_EQ(lines.back(), CancelledNotice);
    // With the notice gone, what is left must count up from 0 without a gap.
    lines.pop_back();
    for (std::size_t i = 0; i < lines.size(); ++i)
        ASSERT_EQ(lines[i], std::to_string(i));
}

TEST_F(SearchRunnerTest, AFailureKeepsTheLinesBeforeItAndReportsItsMessage)
{
    Runner.Start([](ResultSink& sink, const SearchOptions&) {
        sink.ClearResults();
        sink.AddResult("found before the failure");
        // Thrown inside the search, the error has to come back as an end of kind Failed with its
        // message. Unlike a cancel, it adds no line to the memo.
        throw FloatError(FloatFault::Overflow);
    });
    const auto [end, error] = Outcome();
    EXPECT_EQ(end, SearchEnd::Failed);
    EXPECT_EQ(error, QStringLiteral("Floating point overflow"));
    EXPECT_EQ(MemoLines(Memo), std::vector<std::string>{"found before the failure"});
}

TEST_F(SearchRunnerTest, AFullResultsAreaEndsTheSearchAsComplete)
{
    Runner.Start([](ResultSink& sink, const SearchOptions&) {
        sink.ClearResults();
        // The loop has no end of its own, so AddResult has to break out of it once the area is
        // full.
        for (int i = 0;; ++i)
            sink.AddResult(std::to_string(i));
    });
    EXPECT_EQ(Outcome().first, SearchEnd::Completed);
    const std::vector<std::string> lines = MemoLines(Memo);
    // The extra line is the notice. Numbering starts at 0, so the last result kept is
    // MaxResultLines - 1.
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(MaxResultLines) + 1);
    EXPECT_EQ(lines[MaxResultLines - 1], std::to_string(MaxResultLines - 1));
    EXPECT_EQ(lines.back().rfind("Stopped after 100,000 lines", 0), 0u) << lines.back();
}

// The first search runs until it is cancelled, so the second Start is sure to meet it. The third
// shows that the refusal lasts only as long as the search does.
TEST_F(SearchRunnerTest, ASecondStartWhileOneRunsIsIgnored)
{
    Runner.Start(CountUntilStopped);
    bool secondRan = false;
    Runner.Start([&](ResultSink&, const SearchOptions&) { secondRan = true; });
    Runner.Cancel();
    EXPECT_EQ(Outcome().first, SearchEnd::Cancelled);
    EXPECT_FALSE(secondRan);
    Runner.Start([&](ResultSink&, const SearchOptions&) { secondRan = true; });
    EXPECT_EQ(Outcome().first, SearchEnd::Completed);
    EXPECT_TRUE(secondRan);
}

TEST(SearchRunner, GoingAwayStopsTheSearchAndWaitsForIt)
{
    QPlainTextEdit memo;
    // Declared outside the block, like the memo, because the search still uses it while the runner
    // is being destroyed.
    std::atomic<bool> ended = false;
    {
        SearchRunner runner({".", ","});
        ShowTextIn(runner, memo);
        runner.Start([&](ResultSink& sink, const SearchOptions& options) {
            CountUntilStopped(sink, options);
            ended = true;
        });
        ASSERT_TRUE(runner.IsRunning());
    }
    // The flag is set after the counting loop has seen the stop, so finding it true here proves
    // that the destructor both asked for the stop and waited for the function to return.
    EXPECT_TRUE(ended);
}

}  // namespace
}  // namespace zarvell::testing
