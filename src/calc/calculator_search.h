#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "calc/calculator_inputs.h"
#include "calc/corner_note.h"
#include "calc/loosest_sink.h"
#include "calc/results_heading.h"
#include "calc/temperature_drift.h"
#include "calc/yield_problem.h"
#include "engine/result_sink.h"
#include "engine/run_search.h"
#include "library/number_format.h"
#include "library/resistor_table.h"

namespace zarvell {

// The results line that says why a search stops before it starts.
[[nodiscard]] inline std::string InputFaultLine(std::string_view reason)
{
    return "Error - " + std::string(reason);
}

// Writes the line of a fault that stops the search, if there is one; whether there was.
inline bool WroteInputFault(const std::optional<std::string>& fault, ResultSink& sink)
{
    if (fault)
        sink.AddResult(InputFaultLine(*fault));
    return fault.has_value();
}

// The search of the problem, through a LoosestSink where only the loosest tolerances are
// asked for.
inline void RunLoosestWhereAsked(const SearchProblem& problem, const CalculatorInputs& inputs,
                                 const DriftedParts& parts, const SearchSlots& slots, ResultSink& sink,
                                 const SearchOptions& options)
{
    if (!inputs.Yield.Loosest) {
        RunSearch(problem, parts.Entries(), slots, sink, options);
        return;
    }
    LoosestSink loosest(sink);
    try {
        RunSearch(problem, parts.Entries(), slots, loosest, options);
    } catch (...) {
        loosest.Finish();
        throw;
    }
    loosest.Finish();
}

// The one body of every calculator's Calculate: the parts as searched under drift, the
// corner rule (every corner where the checks ask for it or the problem always judges so),
// the fixed rows into their slots, the results cleared, what the calculator writes before the
// heading (beforeHeading returns false to stop there), the heading and the search of
// Problem over the work values; with a minimum yield, also the combinations enough of whose
// builds pass, each record with its yield (a yield asked for without a minimum is left to
// the records a front end keeps: RecordBuilds); and only the loosest tolerances where
// that is asked for; judging every corner where the checks ask for it, the note of how
// many combinations a corner broke. The work values are read before this, so that a failure
// reading them leaves the previous results in place.
template <class Problem, class Work, class BeforeHeading>
void SearchCalculator(Work& work, const CalculatorInputs& inputs, bool divider, const CandidateTable& table,
                      const NumberSeparators& separators, ResultSink& sink, const SearchOptions& options,
                      BeforeHeading beforeHeading)
{
    const DriftedParts parts(table.Entries(), inputs.Fixed, inputs.Checks.Drift);
    SearchSlots slots;
    ReadFixedValues(parts.Fixed(), slots);
    sink.ClearResults();
    if (!beforeHeading(work, sink))
        return;
    const auto arrangement = AddResultsHeading(sink, inputs.Arrangement, divider);
    if (!arrangement)
        return;
    const bool countBroken = !Problem::JudgesEveryCorner && inputs.Checks.EveryCorner;
    const CornerRule corners = Problem::JudgesEveryCorner || inputs.Checks.EveryCorner ? CornerRule::EveryCorner
                                                                                       : CornerRule::CombinedTolerance;
    const Problem problem(work, *arrangement, separators, parts, corners, countBroken);
    if (AcceptsByYield(inputs.Yield))
        RunLoosestWhereAsked(YieldProblem(problem, problem, parts, inputs.Yield), inputs, parts, slots, sink, options);
    else
        RunLoosestWhereAsked(problem, inputs, parts, slots, sink, options);
    if (countBroken)
        sink.AddResult(BrokenByCornerLine(problem.BrokenByCorner()));
}

}  // namespace zarvell
