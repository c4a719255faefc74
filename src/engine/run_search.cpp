/*
 * Plans a search, then runs it by the fast or the literal method into the same sink.
 */
#include "engine/run_search.h"

#include "engine/fast/fast_search.h"
#include "engine/fast/plan.h"
#include "engine/literal_search.h"

namespace zarvell {

void RunSearch(const SearchProblem& problem, std::span<const TResistor> entries, const SearchSlots& slots,
               ResultSink& sink, const SearchOptions& options)
{
    // Asking for the fast path is not enough: the problem must allow pruning, and plan.Fast
    // decides.
    const SearchPlan plan = PlanSearch(problem.Arrangement(), entries, slots,
                                       options.Path == SearchPath::Fast && problem.AllowsPruning());
    if (plan.Fast)
        RunFastSearch(problem, entries, slots, plan.Prune, sink, options);
    else
        RunLiteralSearch(problem, entries, slots, plan.Free.size(), sink, options);
}

}  // namespace zarvell
