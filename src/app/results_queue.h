#pragma once

#include <exception>
#include <mutex>
#include <string>
#include <string_view>

#include "library/number_format.h"
#include "library/result_sink.h"

class QPlainTextEdit;

namespace zarvell {

// The results area holds at most this many lines from one Calculate: beyond that the
// text editor grows slow and large (a million lines take seconds and most of a gigabyte).
inline constexpr int MaxResultLines = 100000;

// Thrown by the queue to end a search that would give more lines than the results area
// holds; the lines that fit are already queued.
class TResultsFull final : public std::exception {
public:
    [[nodiscard]] const char* what() const noexcept override { return "results area full"; }
};

// Why a search ended before its last result, told in a last line of the results area.
enum class EndNotice { Cancelled, AreaFull };

// What the search handed in since the last look: whether it cleared the results first,
// then whole lines, each followed by '\n'.
struct TQueuedResults {
    bool Cleared = false;
    std::string Lines;
};

// Carries a search's results from the searching thread to the window. The search writes
// lines (one by one or in blocks) and, when it ends early, the line that says why; the
// window takes whatever has gathered a few times a second and appends it in one go, never
// one widget update per line.
class TResultsQueue final : public TResultSink {
public:
    explicit TResultsQueue(const TSeparators& separators);

    void ClearResults() override;
    void AddResult(std::string line) override;
    void AddResults(std::string_view lines) override;
    // Queues the line that says why the search ended early; it does not count as a result.
    void AddEndNotice(EndNotice notice);

    // Any thread: hands over and forgets what has gathered.
    [[nodiscard]] TQueuedResults Take();

private:
    void Queue(std::string_view lines, int count);

    TSeparators separators_;
    std::mutex mutex_;
    TQueuedResults pending_;
    // Lines since the last clear; written by the searching thread only.
    int lines_ = 0;
};

// Appends what was taken from the queue to the results area, clearing it first if the
// search did.
void AppendResults(QPlainTextEdit& memo, TQueuedResults results);

}  // namespace zarvell
