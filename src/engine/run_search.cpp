#include "engine/run_search.h"

#include "engine/fast/fast_search.h"
#include "engine/fast/plan.h"
#include "engine/literal_search.h"

namespace zarvell {

void RunSearch(const SearchProblem& problem, std::span<const TResistor> entries, const SearchSlots& slots,
               ResultSink& sink, const SearchOptions& options)
{
    const ArrangementKind arrangement = problem.Arrangement();
    const bool fast = options.Path == SearchPath::Fast && problem.AllowsPruning() && !entries.empty() &&
                      !FreeSlots(arrangement, slots).empty() && CanPrune(arrangement, entries, slots);
    if (fast)
        RunFastSearch(problem, entries, slots, sink, options);
    else
        RunLiteralSearch(problem, entries, slots, sink, options);
}

}  // namespace zarvell
