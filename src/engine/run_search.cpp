#include "engine/run_search.h"

#include "engine/fast/fast_search.h"
#include "engine/fast/plan.h"
#include "engine/literal_search.h"

namespace zarvell {

void RunSearch(const TSearchProblem& problem, std::span<const TResistor> entries, const TSearchSlots& slots,
               TResultSink& sink, const TSearchOptions& options)
{
    const TArrangement arrangement = problem.Arrangement();
    const bool fast = options.Path == TSearchPath::Fast && problem.AllowsPruning() && !entries.empty() &&
                      !FreeSlots(arrangement, slots).empty() && CanPrune(arrangement, entries, slots);
    if (fast)
        RunFastSearch(problem, entries, slots, sink, options);
    else
        RunLiteralSearch(problem, entries, slots, sink, options);
}

}  // namespace zarvell
