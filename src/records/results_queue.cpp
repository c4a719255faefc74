/*
 * Gathers a search's text and ranked records on the searching thread and lets another thread
 * collect them in batches. Lines go into pending_ under mutex_; records pass the board's count
 * first, then the ranked selection, which reaches pending_ only as a finished snapshot. lines_,
 * full_, best_ and bestChanged_ are read without the lock, so the adding, clearing and snapshot
 * methods must stay on one thread. Atomics carry the snapshot request and the running figures
 * across.
 */
#include "records/results_queue.h"

#include <algorithm>
#include <utility>

namespace zarvell {
namespace {

constexpr char CancelledNotice[] = "Search cancelled. The lines above are those found before it stopped.\n";

std::string FullNotice(const NumberSeparators& separators)
{
    return "Stopped after " + FormatLine("%1.0n", {static_cast<double>(MaxResultLines)}, separators) +
           " lines, all the results area holds. Tighten the tolerance, fix a resistor, or run zarvell-cli, "
           "which prints every result.\n";
}

// The length of the first `count` lines of a block, or of the whole block when it has fewer.
std::size_t LeadingLinesLength(std::string_view lines, int count)
{
    // With "a\nb\nc\n" and a count of 2, end goes 0, 2, 4. Each line must end in '\n': a failed
    // find would wrap end round to 0.
    std::size_t end = 0;
    for (int i = 0; i < count && end < lines.size(); ++i)
        end = lines.find('\n', end) + 1;
    return end;
}

}  // namespace

ResultsQueue::ResultsQueue(const NumberSeparators& separators, std::size_t tableCapacity,
                           std::size_t liveCapacity)
    : separators_(separators), best_(tableCapacity, {}), liveCapacity_(liveCapacity)
{
}

void ResultsQueue::ClearResults()
{
    const std::lock_guard lock(mutex_);
    // Lines and snapshots not yet taken go too; Cleared tells the taker to drop what it already
    // shows.
    pending_ = QueuedResults{};
    pending_.Cleared = true;
    lines_ = 0;
    full_ = false;
    best_.Clear();
    best_.ReserveCapacity();
    bestChanged_ = false;
    found_ = 0;
    textFull_ = false;
}

void ResultsQueue::AddResult(std::string line)
{
    line += '\n';
    AddResults(line);
}

void ResultsQueue::AddResults(std::string_view lines)
{
    const auto count = static_cast<int>(std::count(lines.begin(), lines.end(), '\n'));
    // A block that exactly fills the area passes without a notice. With 99,998 lines held, a block
    // of five queues its first two, then the notice, then throws.
    if (count <= MaxResultLines - lines_) {
        Queue(lines, count);
        return;
    }
    Queue(lines.substr(0, LeadingLinesLength(lines, MaxResultLines - lines_)), MaxResultLines - lines_);
    AddEndNotice(EndNotice::AreaFull);
    throw ResultsFull();
}

void ResultsQueue::AddEndNotice(EndNotice notice)
{
    if (notice == EndNotice::AreaFull) {
        if (full_)
            return;
        full_ = true;
        textFull_ = true;
    }
    const std::string line = notice == EndNotice::Cancelled ? std::string(CancelledNotice) : FullNotice(separators_);
    const std::lock_guard lock(mutex_);
    pending_.Lines += line;
}

// Most records of a long search are neither kept nor shown as text: they cost one
// comparison and no lock.
void ResultsQueue::NameBoard(BoardValues board, std::optional<int> maxNew)
{
    board_ = std::move(board);
    maxNew_ = board_.Empty() ? std::nullopt : maxNew;
}

void ResultsQueue::AddRecord(const ResultRecord& record, std::string_view line)
{
    if (board_.Empty()) {
        Keep(record, line);
        return;
    }
    // A record the board refuses is dropped whole: not offered, not counted as found, its line not
    // queued.
    if (const auto counted = board_.Counted(record, maxNew_))
        Keep(*counted, line);
}

void ResultsQueue::Keep(const ResultRecord& record, std::string_view line)
{
    if (best_.Offer(record))
        bestChanged_ = true;
    found_.store(best_.Offered(), std::memory_order_relaxed);
    SnapshotIfWanted();
    if (lines_ >= MaxResultLines) {
        AddEndNotice(EndNotice::AreaFull);
        return;
    }
    const std::lock_guard lock(mutex_);
    pending_.Lines.append(line).push_back('\n');
    ++lines_;
}

void ResultsQueue::SnapshotIfWanted()
{
    // A request made while nothing has changed stays set, and is met once a record changes the
    // best.
    if (bestChanged_ && snapshotWanted_.load(std::memory_order_relaxed))
        SnapshotBest();
}

// A snapshot not taken yet is replaced: the queue holds at most one beside the selection.
void ResultsQueue::SnapshotBest()
{
    if (!bestChanged_)
        return;
    // Cleared before the ranking, so that a request made meanwhile stands for the next snapshot.
    // The ranking runs outside the lock, so Take does not wait for it.
    snapshotWanted_ = false;
    bestChanged_ = false;
    BestRecords snapshot = RankedSnapshot(best_.Items(), liveCapacity_, builds_ ? &*builds_ : nullptr);
    const std::lock_guard lock(mutex_);
    pending_.Best = std::move(snapshot);
}

// Handed over even when unchanged: the last snapshot held only the best few.
void ResultsQueue::HandOverBest()
{
    {
        // Drops an untaken snapshot first, so that it is not held in memory beside the full list
        // while that is ranked.
        const std::lock_guard lock(mutex_);
        pending_.Best.reset();
    }
    snapshotWanted_ = false;
    bestChanged_ = false;
    BestRecords all = RankedInPlace(best_.TakeItems(), builds_ ? &*builds_ : nullptr);
    const std::lock_guard lock(mutex_);
    pending_.Best = std::move(all);
}

QueuedResults ResultsQueue::Take(int maxLines)
{
    const std::lock_guard lock(mutex_);
    QueuedResults taken;
    taken.Cleared = std::exchange(pending_.Cleared, false);
    taken.Best = std::move(pending_.Best);
    const std::size_t length = LeadingLinesLength(pending_.Lines, maxLines);
    // When all the lines fit, the buffer is moved out; otherwise the first ones are copied and the
    // rest shift to the front.
    if (length == pending_.Lines.size()) {
        taken.Lines = std::exchange(pending_.Lines, {});
    } else {
        taken.Lines = pending_.Lines.substr(0, length);
        pending_.Lines.erase(0, length);
    }
    // May run ahead of the lines taken, since Keep counts a record before it queues its line.
    taken.Found = found_;
    taken.TextFull = textFull_;
    return taken;
}

bool ResultsQueue::LinesLeft()
{
    const std::lock_guard lock(mutex_);
    return !pending_.Lines.empty();
}

void ResultsQueue::Queue(std::string_view lines, int count)
{
    const std::lock_guard lock(mutex_);
    pending_.Lines += lines;
    lines_ += count;
}

}  // namespace zarvell
