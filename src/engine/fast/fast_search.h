#pragma once

#include <span>

#include "engine/fast/plan.h"
#include "engine/search_options.h"
#include "engine/search_problem.h"
#include "engine/result_sink.h"

// The fast search: the lines the literal search writes, in the same order, from only the
// combinations that can pass.
//
// Which searches it takes. RunSearch asks PlanSearch (plan.h) once, before the search:
// the fast search takes it when the entries and fixed resistors are fit for pruning, and
// the plan names the pruned slot, its arm (from the arrangement table) and the outer slots;
// the walk works from that plan alone.
//
// Why no accepted combination is dropped. The innermost free slot is pruned (plan.h).
// With the outer slots held, its arm's value never falls as the pruned resistor's value
// grows (v, Q + v, 1 / (G + 1 / v), all rounded monotonically), and each calculator test,
// with the other arm held, changes its outcome at most once as the arm value grows. The
// relaxed tests judge the arm by its value alone and fail only where a test fails at both
// ends of the tolerances the arm can have, so an accepted combination always passes them
// (acceptance_window.h). The arm values that pass them form one window whose edges are
// found to the last bit; the entries whose exact arm value lies inside it form one run of
// the entries sorted by value (candidate_lookup.h). Every entry of that run is judged by
// the calculator's own evaluator, so the fast search accepts exactly what it accepts.
//
// Why the order is the literal order. The outer combinations are numbered as the
// enumerator visits them, R1 outermost; for each, the candidates are put back in table
// order before they are judged (pruned_walk.h); the runs of outer combinations are judged
// on several threads but reach the sink strictly in their numbers' order, on the calling
// thread (ordered_chunks.h).
//
// Why a failure stops it where it stops the literal search. Only a combination holding
// an entry outside the prunable range can make a combination rule fail (plan.h); each of
// those is judged, in enumeration order (pruned_walk.h). The run holding the first one
// that fails ends with the lines before it, the runs before it reach the sink whole, and
// then the failure is rethrown.
namespace zarvell {

// Walks the outer free slots in chunks on all threads; for each outer combination looks
// up the pruned slot's entries by value, judges them exactly and emits them in table
// order; the chunks reach sink in order, as blocks of lines, on the calling thread.
// Expects a plan PlanSearch chose the fast search for. A stop request ends it quietly.
void RunFastSearch(const SearchProblem& problem, std::span<const TResistor> entries, const SearchSlots& slots,
                   const PrunePlan& plan, ResultSink& sink, const SearchOptions& options);

}  // namespace zarvell
