#include "engine/run_search.h"

#include "engine/fast/fast_search.h"
#include "engine/fast/plan.h"
#include "engine/literal_search.h"
#include "engine/part_range_sink.h"

namespace zarvell {

void RunSearch(const SearchProblem& problem, std::span<const TResistor> entries, const SearchSlots& slots,
               ResultSink& sink, const SearchOptions& options)
{
    const SearchPlan plan = PlanSearch(problem.Arrangement(), entries, slots,
                                       options.Path == SearchPath::Fast && problem.AllowsPruning());
    if (plan.Fast)
        RunFastSearch(problem, entries, slots, plan.Prune, sink, options);
    else
        RunLiteralSearch(problem, entries, slots, plan.Free.size(), sink, options);
}

void RunSearch(const SearchProblem& problem, std::span<const TResistor> entries, const CandidateTable& table,
               const SearchSlots& slots, ResultSink& sink, const SearchOptions& options)
{
    if (!sink.WantsRecords()) {
        RunSearch(problem, entries, slots, sink, options);
        return;
    }
    PartRangeSink ranged(sink, table, slots);
    RunSearch(problem, entries, slots, ranged, options);
}

}  // namespace zarvell
