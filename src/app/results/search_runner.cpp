#include "app/results/search_runner.h"

#include "app/results/large_blocks.h"

#include <exception>
#include <utility>

namespace zarvell {
namespace {

// How often the window looks for new lines and progress while a search runs.
constexpr int ShowIntervalMs = 50;
// The most lines it appends at a time: the text editor takes some tens of milliseconds
// for a few thousand, and the user's events wait meanwhile. While more wait, it comes
// back for them as soon as those events are handled.
constexpr int MaxLinesPerBatch = 4000;
// How often it asks for the best records: each snapshot costs the search a sort of them.
constexpr int SnapshotIntervalMs = 250;

}  // namespace

SearchRunner::SearchRunner(const NumberSeparators& separators, QObject* parent)
    : QObject(parent), queue_(separators)
{
    // A session's searches would otherwise leave the window a little larger each time.
    MapLargeBlocksApart();
    showTimer_.setInterval(ShowIntervalMs);
    connect(&showTimer_, &QTimer::timeout, this, &SearchRunner::HandOnNewResults);
    snapshotTimer_.setInterval(SnapshotIntervalMs);
    connect(&snapshotTimer_, &QTimer::timeout, this, [this] { queue_.WantSnapshot(); });
}

SearchRunner::~SearchRunner()
{
    if (worker_.joinable()) {
        stop_.RequestStop();
        worker_.join();
    }
}

void SearchRunner::CountAgainst(BoardValues board, std::optional<int> maxNew)
{
    if (!running_)
        queue_.NameBoard(std::move(board), maxNew);
}

void SearchRunner::YieldFrom(std::optional<RecordBuilds> builds)
{
    if (!running_)
        queue_.NameBuilds(std::move(builds));
}

void SearchRunner::Start(SearchJob job)
{
    if (running_)
        return;
    running_ = true;
    progress_ = 0.0;
    error_.clear();
    failed_ = false;
    stopped_ = false;
    showTimer_.start();
    snapshotTimer_.start();
    stop_ = StopSource();
    worker_ = std::jthread([this, job = std::move(job), stop = stop_.Token()] { Search(job, stop); });
}

void SearchRunner::Cancel()
{
    if (running_)
        stop_.RequestStop();
}

// On the worker thread. Whatever ends the search, the window hears of it once; a line
// saying why it ended early goes through the queue behind the last results, and the best
// records found go with them. Progress reports are also where a search that finds nothing
// for a while makes the snapshot the window asked for.
void SearchRunner::Search(const SearchJob& job, const StopToken& stop)
{
    SearchOptions options;
    options.Stop = stop;
    options.Progress = [this](double fraction) {
        progress_ = fraction;
        queue_.SnapshotIfWanted();
    };
    try {
        job(queue_, options);
        stopped_ = stop.StopRequested();
        if (stopped_)
            queue_.AddEndNotice(EndNotice::Cancelled);
    } catch (const ResultsFull&) {
    } catch (const std::exception& error) {
        failed_ = true;
        error_ = error.what();
    }
    queue_.HandOverBest();
    QMetaObject::invokeMethod(this, &SearchRunner::Complete, Qt::QueuedConnection);
}

void SearchRunner::HandOnNewResults()
{
    Q_EMIT ResultsTaken(queue_.Take(MaxLinesPerBatch));
    Q_EMIT ProgressChanged(progress_);
    const bool linesLeft = queue_.LinesLeft();
    if (ending_ && !linesLeft)
        End();
    else
        showTimer_.setInterval(linesLeft ? 0 : ShowIntervalMs);
}

// Lines still waiting are handed on, a batch at a time, before the end is told.
void SearchRunner::Complete()
{
    worker_.join();
    snapshotTimer_.stop();
    ending_ = true;
    HandOnNewResults();
}

void SearchRunner::End()
{
    showTimer_.stop();
    showTimer_.setInterval(ShowIntervalMs);
    ending_ = false;
    running_ = false;
    if (failed_) {
        Q_EMIT Finished(SearchEnd::Failed, QString::fromStdString(error_));
        return;
    }
    Q_EMIT Finished(stopped_ ? SearchEnd::Cancelled : SearchEnd::Completed, QString());
}

}  // namespace zarvell
