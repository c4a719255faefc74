#pragma once

#include <span>

#include "engine/search_options.h"
#include "engine/search_problem.h"
#include "engine/result_sink.h"

namespace zarvell {

// Runs a calculator's search over the entries, writing each accepted combination's line
// to sink on the calling thread, in enumeration order (the fast search hands them over in
// blocks, through AddResults). The fast path is taken when asked for and safe (see
// PlanSearch); otherwise the literal one. Throws what the evaluator throws, after the lines
// found before the failing combination; a stop request ends the search quietly within
// milliseconds, keeping the lines already written.
void RunSearch(const SearchProblem& problem, std::span<const TResistor> entries, const SearchSlots& slots,
               ResultSink& sink, const SearchOptions& options);

}  // namespace zarvell
