/*
 * Checks the sink that writes result lines into a memo from the calling thread. ClearResults comes
 * first and restarts the line count, AddResult follows for each line, and the line beyond the
 * limit throws TResultsFull to end the search.
 */
#include <string>

#include <gtest/gtest.h>

#include <QPlainTextEdit>

#include "app/results_sink.h"
#include "library/zarvell_error.h"
#include "window_fixture.h"

namespace zarvell::testing {
namespace {

const TSeparators Point{".", ","};

TEST(ResultsSink, ClearingEmptiesTheMemoAndLinesFollowInOrder)
{
    QPlainTextEdit memo(QStringLiteral("old\ntext"));
    {
        // The inner block ends the sink's life before the memo is read, by when all the lines it
        // was given must have been passed on.
        TMemoResultSink sink(memo, Point);
        sink.ClearResults();
        sink.AddResult("header");
        sink.AddResult("");
        sink.AddResult("one");
    }
    EXPECT_EQ(MemoLines(memo), (std::vector<std::string>{"header", "", "one"}));
}

TEST(ResultsSink, LinesArriveAcrossBatchesWhole)
{
    QPlainTextEdit memo;
    {
        TMemoResultSink sink(memo, Point);
        sink.ClearResults();
        for (int i = 0; i < 25000; ++i)
            sink.AddResult(std::to_string(i));
    }
    const std::vector<std::string> lines = MemoLines(memo);
    ASSERT_EQ(lines.size(), 25000u);
    // The lines on both sides of 10000 would show one lost or doubled where two batches meet.
    EXPECT_EQ(lines[9999], "9999");
    EXPECT_EQ(lines[10000], "10000");
    EXPECT_EQ(lines.back(), "24999");
}

TEST(ResultsSink, TheLineAfterTheLastItHoldsEndsTheSearch)
{
    QPlainTextEdit memo;
    TMemoResultSink sink(memo, Point);
    sink.ClearResults();
    for (int i = 0; i < MaxResultLines; ++i)
        sink.AddResult("line");
    // The limit itself still fits; the line after it is replaced by the notice, hence
    // MaxResultLines + 1 lines below.
    EXPECT_THROW(sink.AddResult("one too many"), TResultsFull);
    const std::vector<std::string> lines = MemoLines(memo);
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(MaxResultLines) + 1);
    EXPECT_EQ(lines.back(),
              "Stopped after 100,000 lines, all the results area holds. Tighten the tolerance, fix a resistor, or run "
              "zarvell-cli, which prints every result.");
}

TEST(ResultsSink, LinesHandedInBeforeAnErrorStay)
{
    QPlainTextEdit memo;
    try {
        TMemoResultSink sink(memo, Point);
        sink.ClearResults();
        sink.AddResult("found before the failure");
        // Unwinding destroys the sink before the handler runs, so the line has to reach the memo
        // even on this way out.
        throw TFloatError(TFloatFault::Overflow);
    } catch (const ZarvellError&) {
    }
    EXPECT_EQ(MemoLines(memo), std::vector<std::string>{"found before the failure"});
}

TEST(ResultsSink, ANewSearchStartsCountingAgain)
{
    QPlainTextEdit memo;
    TMemoResultSink sink(memo, Point);
    sink.ClearResults();
    for (int i = 0; i < MaxResultLines; ++i)
        sink.AddResult("first");
    // Without a fresh count here, the next line would be one too many and throw.
    sink.ClearResults();
    EXPECT_NO_THROW(sink.AddResult("second"));
}

}  // namespace
}  // namespace zarvell::testing
