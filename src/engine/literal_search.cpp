#include "engine/literal_search.h"

#include <cmath>
#include <cstdint>

#include "engine/enumerate.h"
#include "engine/progress_reporter.h"

namespace zarvell {
namespace {

// Thrown from inside the enumerator to leave it when a stop is requested.
struct Stopped {};

// Stop requests and progress are looked at once per this many combinations.
constexpr std::uint64_t CheckInterval = 4096;

}  // namespace

void RunLiteralSearch(const SearchProblem& problem, std::span<const TResistor> entries, SearchSlots slots,
                      std::size_t freeCount, ResultSink& sink, const SearchOptions& options)
{
    const double total = std::pow(static_cast<double>(entries.size()), static_cast<double>(freeCount));
    std::uint64_t presented = 0;
    ProgressReporter progress(options.Progress);
    std::string line;
    ResultRecord record;
    const bool records = sink.WantsRecords();
    try {
        const auto evaluate = [&] {
            if (++presented % CheckInterval == 0) {
                if (options.Stop.StopRequested())
                    throw Stopped{};
                progress.Report(static_cast<double>(presented) / total);
            }
            line.clear();
            if (!records) {
                if (problem.Evaluate(slots, line, nullptr))
                    sink.AddResult(line);
            } else if (problem.Evaluate(slots, line, &record)) {
                sink.AddRecord(record, line);
                ++record.SearchOrder;
            }
        };
        if (UsesThreeResistors(problem.Arrangement()))
            EnumTriples(slots, entries, evaluate);
        else
            EnumPairs(slots, entries, evaluate);
        progress.Report(1.0);
    } catch (const Stopped&) {
        // A stopped search simply ends; the lines already written stay.
    }
}

}  // namespace zarvell
