#pragma once

#include <atomic>
#include <cstdint>
#include <exception>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/best_records.h"
#include "records/board_values.h"
#include "records/best_selection.h"
#include "records/ranking.h"
#include "engine/result_sink.h"
#include "library/number_format.h"

namespace zarvell {

// The results area holds at most this many lines from one Calculate: beyond that the
// text editor grows slow and large (a million lines take seconds and most of a gigabyte).
inline constexpr int MaxResultLines = 100000;

// The table keeps the best this many records of a search, however many it finds.
inline constexpr std::size_t MaxTableRecords = 100000;

// While the search runs, the table shows the best this many found so far: far more than a
// screen holds, and a small snapshot costs the search, and the window's thread, little.
inline constexpr std::size_t LiveTableRecords = 1000;

// Thrown by the queue to end a search that would give more lines than the results area
// holds; the lines that fit are already queued.
class ResultsFull final : public std::exception {
public:
    [[nodiscard]] const char* what() const noexcept override { return "results area full"; }
};

// Why a search ended before its last result, told in a last line of the results area.
enum class EndNotice { Cancelled, AreaFull };

// What the search handed in since the last look: whether it cleared the results first,
// then whole lines, each followed by '\n'; the best records found so far, when the window
// asked for them and they changed since the last time (null otherwise); and how many
// records the search has found, and whether the text stopped at its limit, so far.
struct QueuedResults {
    bool Cleared = false;
    std::string Lines;
    BestRecords Best;
    std::uint64_t Found = 0;
    bool TextFull = false;
};

// Carries a search's results from the searching thread to the window (or, in the browser,
// from the search to the Web Worker's messages). The search writes
// lines (one by one or in blocks) and records, and, when it ends early, the line that says
// why; the window takes whatever has gathered a few times a second and appends it in one
// go, never one widget update per line. The records are ranked on the searching thread:
// it keeps the best tableCapacity of them, however many it finds, and, when the window asks
// (a few times a second) and they changed, hands over a snapshot of them, best first, that
// the table shows as it is. Once the text is full, a line ends the search, but a record
// does not: its line is dropped and the search goes on, so that the table gets the best of all.
// While the search runs, a snapshot holds the best liveCapacity; at its end the queue hands
// over every record it kept, ranked where they lie, so the window never holds two copies.
// The window takes the lines a batch at a time, so that appending them never keeps its
// events waiting long.
class ResultsQueue final : public ResultSink {
public:
    explicit ResultsQueue(const NumberSeparators& separators, std::size_t tableCapacity = MaxTableRecords,
                          std::size_t liveCapacity = LiveTableRecords);

    void ClearResults() override;
    void AddResult(std::string line) override;
    void AddResults(std::string_view lines) override;
    [[nodiscard]] bool WantsRecords() const override { return true; }
    void AddRecord(const ResultRecord& record, std::string_view line) override;
    // Before a search: the board its records are counted against (none where it is empty),
    // and how many new values a record may add to be kept, its line with it.
    void NameBoard(BoardValues board, std::optional<int> maxNew);
    // The builds the records handed over get their yields from, where a yield is asked for
    // and the search leaves it to the records kept.
    void NameBuilds(std::optional<RecordBuilds> builds) { builds_ = std::move(builds); }
    // Queues the line that says why the search ended early; it does not count as a result.
    // The area-full line is queued once, however often it is asked for.
    void AddEndNotice(EndNotice notice);

    // Any thread: asks for a snapshot of the best records, which the search makes at its
    // next record or progress report if they changed since the last one.
    void WantSnapshot() { snapshotWanted_ = true; }
    // The searching thread: makes the snapshot asked for, if the best changed since the last.
    void SnapshotIfWanted();
    // The searching thread: makes a snapshot now if the best changed.
    void SnapshotBest();
    // The searching thread, when the search ends: hands over all the records kept, best
    // first, and keeps none.
    void HandOverBest();

    // Any thread: hands over and forgets what has gathered, of the lines only the first
    // maxLines: the rest wait for the next take.
    [[nodiscard]] QueuedResults Take(int maxLines = MaxResultLines + 1);
    // Any thread: whether lines wait to be taken.
    [[nodiscard]] bool LinesLeft();

private:
    void Queue(std::string_view lines, int count);
    void Keep(const ResultRecord& record, std::string_view line);

    NumberSeparators separators_;
    BoardValues board_;
    std::optional<int> maxNew_;
    std::mutex mutex_;
    QueuedResults pending_;
    // Lines since the last clear; written by the searching thread only.
    int lines_ = 0;
    bool full_ = false;
    // The best records since the last clear, and whether they changed since the last
    // snapshot; the searching thread's own. found_ is its count of records offered, for
    // the window's thread to read.
    BestSelection<ResultRecord, RankOrder> best_;
    std::optional<RecordBuilds> builds_;
    std::size_t liveCapacity_;
    bool bestChanged_ = false;
    std::atomic<bool> snapshotWanted_ = false;
    std::atomic<std::uint64_t> found_ = 0;
    std::atomic<bool> textFull_ = false;
};

}  // namespace zarvell
