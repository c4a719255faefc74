/*
 * Runs one search and reports to the page through callbacks. RunWebSearch reads the calculator,
 * state, board and list, and a fault it catches there ends the run through EndBeforeSearching.
 * Otherwise SearchTable sends the calculator's results through a PacedSink into a ResultsQueue,
 * and the sink passes them on at timed intervals while the search runs. Both ways end with Records
 * followed by Done, so the page can take Done as the last call.
 */
#include "web/web_search.h"

#include <chrono>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "library/list_parser.h"
#include "library/values_considered.h"
#include "records/board_text.h"
#include "records/results_queue.h"
#include "records/search_outcome_text.h"
#include "web/state_json.h"
#include "web/web_calculator.h"
#include "web/web_separators.h"

namespace zarvell {
namespace {

using Clock = std::chrono::steady_clock;

// These are least intervals, not exact ones: the clock is read only when the search adds something
// or reports progress.
constexpr auto LinesInterval = std::chrono::milliseconds(100);
constexpr auto SnapshotInterval = std::chrono::milliseconds(250);
// Records between two looks at the clock.
constexpr std::uint64_t RecordsPerLook = 1024;

double SecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The queue's results handed on to the page on time: the lines and progress every 100 ms,
// a snapshot of the best every 250 ms.
class PacedSink final : public ResultSink {
public:
    // Only references are kept, so the queue and callbacks must outlive the sink.
    PacedSink(ResultsQueue& queue, const SearchCallbacks& callbacks) : queue_(queue), callbacks_(callbacks) {}

    void ClearResults() override { queue_.ClearResults(); }
    void AddResult(std::string line) override
    {
        queue_.AddResult(std::move(line));
        Look();
    }
    void AddResults(std::string_view lines) override
    {
        queue_.AddResults(lines);
        Look();
    }
    [[nodiscard]] bool WantsRecords() const override { return true; }
    void AddRecord(const ResultRecord& record, std::string_view line) override
    {
        queue_.AddRecord(record, line);
        // Reading the clock for each record would cost time in a fast search, so only records
        // 1024, 2048 and so on lead to a look.
        if (++records_ % RecordsPerLook == 0)
            Look();
    }

    void Progress(double fraction)
    {
        // The fraction is stored even when no hand-on is due, so the next one reports the latest.
        fraction_ = fraction;
        Look();
    }

    // Hands on what gathered since the last time: lines, progress and any snapshot.
    void HandOn()
    {
        // Take empties what the queue has gathered, so each line reaches the page once. Progress
        // is sent even when there are no new lines.
        QueuedResults taken = queue_.Take();
        if (!taken.Lines.empty())
            callbacks_.Lines(taken.Lines);
        Count(taken);
        callbacks_.Progress(found_, fraction_);
        if (taken.Best)
            callbacks_.Snapshot(*taken.Best);
    }

    // Hands on the last lines, then every record kept, best first; returns how many.
    std::size_t Finish()
    {
        // Sends what is still waiting, including a snapshot, before the final records are asked
        // for.
        HandOn();
        queue_.HandOverBest();
        const QueuedResults last = queue_.Take();
        if (!last.Lines.empty())
            callbacks_.Lines(last.Lines);
        Count(last);
        // The span points into last, which ends with this function, so the callback must copy any
        // records it wants to keep. With nothing kept it still gets an empty span.
        const std::span<const ResultRecord> kept =
            last.Best ? std::span<const ResultRecord>(*last.Best) : std::span<const ResultRecord>();
        callbacks_.Records(kept);
        return kept.size();
    }

    [[nodiscard]] std::uint64_t Found() const { return found_; }
    [[nodiscard]] bool TextFull() const { return textFull_; }

private:
    void Count(const QueuedResults& taken)
    {
        // Found is taken as a running total and replaces the old count, whereas a full text, once
        // seen, stays noted for the final sentence.
        found_ = taken.Found;
        textFull_ = textFull_ || taken.TextFull;
    }

    // The snapshot comes before the lines so that a hand-on due at the same look can take it
    // along. If the last hand-on was at 200 ms and a look at 250 ms makes a snapshot, only 50 ms
    // have passed, so it waits in the queue for a look at 300 ms or later.
    void Look()
    {
        const Clock::time_point now = Clock::now();
        if (now - lastSnapshot_ >= SnapshotInterval) {
            lastSnapshot_ = now;
            queue_.WantSnapshot();
            queue_.SnapshotIfWanted();
        }
        if (now - lastLines_ >= LinesInterval) {
            lastLines_ = now;
            HandOn();
        }
    }

    ResultsQueue& queue_;
    const SearchCallbacks& callbacks_;
    std::uint64_t records_ = 0;
    double fraction_ = 0.0;
    // Both times start at construction, so the first hand-on comes no sooner than 100 ms into the
    // search.
    Clock::time_point lastLines_ = Clock::now();
    Clock::time_point lastSnapshot_ = Clock::now();
    std::uint64_t found_ = 0;
    bool textFull_ = false;
};

// Detail feeds the status sentence, while Error and ErrorLine fill their own fields in the done
// message and stay empty for endings that are no errors.
struct Ending {
    OutcomeKind Kind = OutcomeKind::Completed;
    std::string Detail;
    std::optional<std::string> Error;
    std::optional<std::size_t> ErrorLine;
};

nlohmann::ordered_json DoneJson(std::uint64_t found, const std::string& status, const Ending& ending,
                                ColumnSet columns, std::span<const std::string> rangeNames)
{
    // Every key is present from the start, with null for no error or line, so the page sees the
    // same shape after success and failure.
    nlohmann::ordered_json done{{"found", found},
                                {"status", status},
                                {"error", nullptr},
                                {"errorLine", nullptr},
                                {"columns", ColumnSetName(columns)},
                                {"rangeNames", rangeNames}};
    if (ending.Error)
        done["error"] = *ending.Error;
    if (ending.ErrorLine)
        done["errorLine"] = *ending.ErrorLine;
    return done;
}

// Ends a search that stopped before it began: no lines, no records.
void EndBeforeSearching(const Ending& ending, Clock::time_point start, ColumnSet columns,
                        const SearchCallbacks& callbacks)
{
    callbacks.Records({});
    const std::string status =
        OutcomeSentence(ending.Kind, SecondsSince(start), ending.Detail, ending.ErrorLine.value_or(0));
    callbacks.Done(DoneJson(0, status, ending, columns, {}).dump());
}

// Runs the search; how it ended, when it ended by an error.
std::optional<Ending> Search(const CalculatorDescription& calculator, const StoredInputs& inputs, const CandidateTable& table,
                             PacedSink& sink)
{
    SearchOptions options;
    options.Progress = [&](double fraction) { sink.Progress(fraction); };
    try {
        // ResultsFull stops the search early but counts as a normal ending, so it is caught apart
        // from the other exceptions, which become a Failed ending.
        calculator.Search(inputs, table, WebSeparators, sink, options);
    } catch (const ResultsFull&) {
    } catch (const std::exception& error) {
        return Ending{OutcomeKind::Failed, error.what(), WithFullStop(error.what()), std::nullopt};
    }
    return std::nullopt;
}

Ending CompletedEnding(const CalculatorDescription& calculator, const StoredInputs& inputs, const PacedSink& sink,
                       std::size_t kept, double seconds)
{
    // An input fault takes precedence over any count, even if records were found. Either check may
    // be unset for a calculator, so each is tested before it is called.
    if (const auto fault = calculator.InputFault ? calculator.InputFault(inputs) : std::nullopt)
        return {OutcomeKind::InputCheck, *fault, std::nullopt, std::nullopt};
    // The unreachable message is used only when nothing was found, since a single result would
    // contradict it.
    if (const auto unreachable = calculator.Unreachable ? calculator.Unreachable(inputs) : std::nullopt;
        unreachable && sink.Found() == 0)
        return {OutcomeKind::Unreachable, *unreachable, std::nullopt, std::nullopt};
    return {OutcomeKind::Completed, FoundCountsText(sink.Found(), kept, kept, sink.TextFull(), seconds, WebSeparators),
            std::nullopt, std::nullopt};
}

void SearchTable(const CalculatorDescription& calculator, const StoredInputs& inputs, const CandidateTable& table,
                 BoardValues board, std::optional<int> maxNew, Clock::time_point start, const SearchCallbacks& callbacks)
{
    // The set only grows from here: design checks choose the base, then board and yield each add
    // their column. Its name goes to the page in the done message.
    ColumnSet columns = HasDesignChecks(calculator.InputsIn(inputs).Checks) ? ColumnSet::Extended : ColumnSet::Standard;
    if (!board.Empty())
        columns = WithBoardColumn(columns);
    if (EstimatesYield(calculator.InputsIn(inputs).Yield))
        columns = WithYieldColumn(columns);
    ResultsQueue queue(WebSeparators);
    // board is moved away here, so the test for an empty board has to come earlier.
    queue.NameBoard(std::move(board), maxNew);
    queue.NameBuilds(calculator.Builds(inputs));
    PacedSink sink(queue, callbacks);
    const std::optional<Ending> failure = Search(calculator, inputs, table, sink);
    // Runs after a failure too, so results found before the error still reach the page. It also
    // has to precede CompletedEnding, which needs the final counts and the number kept.
    const std::size_t kept = sink.Finish();
    const double seconds = SecondsSince(start);
    const Ending ending = failure ? *failure : CompletedEnding(calculator, inputs, sink, kept, seconds);
    const std::string status =
        OutcomeSentence(ending.Kind, seconds, ending.Detail, ending.ErrorLine.value_or(0));
    callbacks.Done(DoneJson(sink.Found(), status, ending, columns, table.RangeNames()).dump());
}

}  // namespace

void RunWebSearch(std::string_view calculator, std::string_view stateJson, std::string_view listText,
                  const SearchCallbacks& callbacks, const WebBoard& board)
{
    // Taken before any reading, so the reported seconds include parsing the state and the list.
    const Clock::time_point start = Clock::now();
    // A pointer, because the calculator is found inside the try block and used after it. Each
    // failing path returns, so it is set by the time it is dereferenced.
    const CalculatorDescription* named = nullptr;
    StoredState state;
    BoardValues boardValues;
    try {
        named = &CalculatorNamed(calculator);
        state = StateFromJson(stateJson);
        boardValues = ReadBoardValues(board.Values);
    } catch (const ZarvellError& error) {
        EndBeforeSearching({OutcomeKind::Failed, error.what(), WithFullStop(error.what()), std::nullopt}, start,
                           ColumnSet::Standard, callbacks);
        return;
    }
    CandidateTable table;
    std::vector<std::string> report;
    try {
        ListValuesConsidered(listText, table, WebSeparators, report);
    } catch (const ListLineError& error) {
        // This error alone knows its line, which goes into both the status sentence and errorLine.
        // The general case below leaves the line empty.
        EndBeforeSearching({OutcomeKind::ListError, error.what(), WithFullStop(error.what()), error.LineNumber()},
                           start, ColumnSet::Standard, callbacks);
        return;
    } catch (const ZarvellError& error) {
        EndBeforeSearching({OutcomeKind::ListError, error.what(), WithFullStop(error.what()), std::nullopt}, start,
                           ColumnSet::Standard, callbacks);
        return;
    }
    SearchTable(*named, state.Inputs, table, std::move(boardValues), board.MaxNew, start, callbacks);
}

}  // namespace zarvell
