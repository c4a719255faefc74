#include "app/results/search_runner.h"

#include <exception>
#include <utility>

namespace zarvell {
namespace {

// How often the window looks for new lines and progress while a search runs.
constexpr int ShowIntervalMs = 50;
// How often it asks for the best records: each snapshot costs the search a sort of them.
constexpr int SnapshotIntervalMs = 250;

}  // namespace

SearchRunner::SearchRunner(const NumberSeparators& separators, QObject* parent)
    : QObject(parent), queue_(separators)
{
    showTimer_.setInterval(ShowIntervalMs);
    connect(&showTimer_, &QTimer::timeout, this, &SearchRunner::HandOnNewResults);
    snapshotTimer_.setInterval(SnapshotIntervalMs);
    connect(&snapshotTimer_, &QTimer::timeout, this, [this] { queue_.WantSnapshot(); });
}

SearchRunner::~SearchRunner()
{
    if (worker_.joinable()) {
        worker_.request_stop();
        worker_.join();
    }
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
    worker_ = std::jthread([this, job = std::move(job)](std::stop_token stop) { Search(job, std::move(stop)); });
}

void SearchRunner::Cancel()
{
    if (running_)
        worker_.request_stop();
}

// On the worker thread. Whatever ends the search, the window hears of it once; a line
// saying why it ended early goes through the queue behind the last results, and the best
// records found go with them. Progress reports are also where a search that finds nothing
// for a while makes the snapshot the window asked for.
void SearchRunner::Search(const SearchJob& job, std::stop_token stop)
{
    SearchOptions options;
    options.Stop = stop;
    options.Progress = [this](double fraction) {
        progress_ = fraction;
        queue_.SnapshotIfWanted();
    };
    try {
        job(queue_, options);
        stopped_ = stop.stop_requested();
        if (stopped_)
            queue_.AddEndNotice(EndNotice::Cancelled);
    } catch (const ResultsFull&) {
    } catch (const std::exception& error) {
        failed_ = true;
        error_ = error.what();
    }
    queue_.SnapshotBest();
    QMetaObject::invokeMethod(this, &SearchRunner::Complete, Qt::QueuedConnection);
}

void SearchRunner::HandOnNewResults()
{
    Q_EMIT ResultsTaken(queue_.Take());
    Q_EMIT ProgressChanged(progress_);
}

void SearchRunner::Complete()
{
    worker_.join();
    showTimer_.stop();
    snapshotTimer_.stop();
    HandOnNewResults();
    running_ = false;
    if (failed_) {
        Q_EMIT Finished(SearchEnd::Failed, QString::fromStdString(error_));
        return;
    }
    Q_EMIT Finished(stopped_ ? SearchEnd::Cancelled : SearchEnd::Completed, QString());
}

}  // namespace zarvell
