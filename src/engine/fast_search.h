#pragma once

#include <span>

#include "engine/search_options.h"
#include "engine/search_problem.h"
#include "library/result_sink.h"

namespace zarvell {

// The fast path: the lines RunLiteralSearch writes, in the same order, computed by the
// same evaluator, but only for the combinations that can pass. The outer free slots are
// walked in chunks on all threads; for each outer combination the pruned slot's entries
// are looked up by value, judged exactly and emitted in table order; the chunks reach
// sink in order, on the calling thread.
// Expects entries and fixed slots that CanPrune accepts, at least one entry and at least
// one free slot. A stop request ends it quietly.
void RunFastSearch(const TSearchProblem& problem, std::span<const TResistor> entries, const TSearchSlots& slots,
                   TResultSink& sink, const TSearchOptions& options);

}  // namespace zarvell
