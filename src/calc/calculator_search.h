#pragma once

#include "calc/calculator_inputs.h"
#include "calc/results_heading.h"
#include "calc/temperature_drift.h"
#include "engine/run_search.h"
#include "library/number_format.h"
#include "library/resistor_table.h"

namespace zarvell {

// The one body of every calculator's Calculate: the parts as searched under drift, the
// fixed rows into their slots, the results cleared, what the calculator writes before the
// heading (beforeHeading returns false to stop there), the heading and the search of
// Problem over the work values. The work values are read before this, so that a failure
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
    RunSearch(Problem(work, *arrangement, separators, parts), parts.Entries(), slots, sink, options);
}

// For the calculators that write nothing before the heading.
template <class Problem, class Work>
void SearchCalculator(Work& work, const CalculatorInputs& inputs, bool divider, const CandidateTable& table,
                      const NumberSeparators& separators, ResultSink& sink, const SearchOptions& options)
{
    SearchCalculator<Problem>(work, inputs, divider, table, separators, sink, options,
                              [](const Work&, ResultSink&) { return true; });
}

}  // namespace zarvell
