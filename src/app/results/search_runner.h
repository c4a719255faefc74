#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <thread>

#include <QObject>
#include <QTimer>

#include "app/results/results_memo.h"
#include "engine/search_options.h"

namespace zarvell {

// One calculator's search, ready to run: it writes its results to the sink and honours
// the options' stop token and progress callback.
using SearchJob = std::function<void(ResultSink& sink, const SearchOptions& options)>;

enum class SearchEnd { Completed, Cancelled, Failed };

// Runs one search at a time on a worker thread, so the window stays responsive. What the
// search found is handed on a few times a second: the new lines in order, in batches of a
// few thousand, and a snapshot of the best records, ranked on the worker thread; progress
// is reported as it comes. The search's end is told once its last line is handed on. A cancelled search keeps the lines found so far and ends with a line saying it
// was cancelled. Destroying the runner cancels a running search and waits for it.
class SearchRunner final : public QObject {
    Q_OBJECT

public:
    explicit SearchRunner(const NumberSeparators& separators, QObject* parent = nullptr);
    ~SearchRunner() override;
    SearchRunner(const SearchRunner&) = delete;
    SearchRunner& operator=(const SearchRunner&) = delete;

    // The board the next searches count their results against, and how many new values a
    // result may add to be handed on; does nothing while a search runs.
    void CountAgainst(BoardValues board, std::optional<int> maxNew);
    // The builds the next searches' kept records get their yields from (none: no yield);
    // does nothing while a search runs.
    void YieldFrom(std::optional<RecordBuilds> builds);
    // Does nothing while a search runs.
    void Start(SearchJob job);
    void Cancel();
    [[nodiscard]] bool IsRunning() const { return running_; }

Q_SIGNALS:
    // What the search handed in since the last batch, for the views of the results.
    void ResultsTaken(const QueuedResults& batch);
    // The fraction of the search done, 0 to 1.
    void ProgressChanged(double fraction);
    // The last batch is handed on; error is the failure's message when end is Failed.
    void Finished(SearchEnd end, const QString& error);

private:
    void Search(const SearchJob& job, const StopToken& stop);
    void HandOnNewResults();
    void Complete();
    void End();

    ResultsQueue queue_;
    QTimer showTimer_;
    QTimer snapshotTimer_;
    std::atomic<double> progress_ = 0.0;
    bool running_ = false;
    // The search has ended and the lines it left are being handed on.
    bool ending_ = false;
    // Written by the worker before it reports completion, read after it has been joined.
    std::string error_;
    bool failed_ = false;
    bool stopped_ = false;
    // A new one for each search: Cancel asks the running search to stop.
    StopSource stop_;
    std::jthread worker_;
};

}  // namespace zarvell
