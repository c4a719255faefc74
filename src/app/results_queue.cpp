/*
 * Gathers a search's lines in pending_ under a mutex until Take moves them out in one piece. The
 * limit is counted apart from that, in lines_, which runs on across takes and goes back to 0 when
 * the results are cleared.
 */
#include "app/results_queue.h"

#include <algorithm>
#include <utility>

#include <QPlainTextEdit>

namespace zarvell {
namespace {

constexpr char CancelledNotice[] = "Search cancelled. The lines above are those found before it stopped.\n";

std::string FullNotice(const TSeparators& separators)
{
    return "Stopped after " + FormatLine("%1.0n", {static_cast<double>(MaxResultLines)}, separators) +
           " lines, all the results area holds. Tighten the tolerance, fix a resistor, or run zarvell-cli, "
           "which prints every result.\n";
}

// The length of the first `count` lines of a block.
std::size_t LeadingLinesLength(std::string_view lines, int count)
{
    // For "a\nb\nc\n" and a count of 2, end goes 0, 2, 4. The block must hold at least count line
    // ends: a failed find would wrap end round to 0.
    std::size_t end = 0;
    for (int i = 0; i < count; ++i)
        end = lines.find('\n', end) + 1;
    return end;
}

}  // namespace

TResultsQueue::TResultsQueue(const TSeparators& separators) : separators_(separators) {}

void TResultsQueue::ClearResults()
{
    const std::lock_guard lock(mutex_);
    // Lines not yet taken are dropped too, so none from before the clear reach the window.
    pending_ = TQueuedResults{true, {}};
    lines_ = 0;
}

void TResultsQueue::AddResult(std::string line)
{
    line += '\n';
    AddResults(line);
}

void TResultsQueue::AddResults(std::string_view lines)
{
    const auto count = static_cast<int>(std::count(lines.begin(), lines.end(), '\n'));
    if (count <= MaxResultLines - lines_) {
        Queue(lines, count);
        return;
    }
    // With 99,990 lines counted and 25 handed in, the first 10 are queued before the throw. A
    // block that fits exactly does not throw; the next line does.
    Queue(lines.substr(0, LeadingLinesLength(lines, MaxResultLines - lines_)), MaxResultLines - lines_);
    throw TResultsFull();
}

void TResultsQueue::AddEndNotice(EndNotice notice)
{
    const std::string line = notice == EndNotice::Cancelled ? std::string(CancelledNotice) : FullNotice(separators_);
    const std::lock_guard lock(mutex_);
    pending_.Lines += line;
}

TQueuedResults TResultsQueue::Take()
{
    const std::lock_guard lock(mutex_);
    // What stays behind has Cleared false, so a clear is told once.
    return std::exchange(pending_, {});
}

void TResultsQueue::Queue(std::string_view lines, int count)
{
    const std::lock_guard lock(mutex_);
    pending_.Lines += lines;
    lines_ += count;
}

void AppendResults(QPlainTextEdit& memo, TQueuedResults results)
{
    if (results.Cleared)
        memo.clear();
    if (results.Lines.empty())
        return;
    // appendPlainText starts a new paragraph itself; the last line end would add a blank one.
    results.Lines.pop_back();
    memo.appendPlainText(QString::fromStdString(results.Lines));
}

}  // namespace zarvell
