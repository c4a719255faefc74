#pragma once

#include <span>

#include "engine/search_options.h"
#include "engine/search_problem.h"
#include "engine/result_sink.h"

namespace zarvell {

// The reference search: the arrangement's enumerator presents every combination of the
// entries and the fixed slots to the problem's evaluator, and each accepted line goes to
// sink at once. freeCount, the number of slots not fixed, measures the progress. Throws
// what the evaluator throws; a stop request ends it quietly.
void RunLiteralSearch(const SearchProblem& problem, std::span<const TResistor> entries, SearchSlots slots,
                      std::size_t freeCount, ResultSink& sink, const SearchOptions& options);

}  // namespace zarvell
