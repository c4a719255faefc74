#pragma once

#include "calc/calculator_inputs.h"
#include "engine/search_options.h"
#include "engine/search_slots.h"
#include "library/number_format.h"
#include "library/resistor_table.h"
#include "engine/result_sink.h"

namespace zarvell {

// Everything the Resistor Value tab's Calculate reads, as its fields hold it. Its design
// checks are the voltage across the combination, the power limit and the drift.
struct RVInputs : CalculatorInputs {
    RVInputs() : CalculatorInputs{ArrangementKind::R2P, {}, {}} {}

    double Value = 0.5;
    double TolPercent = 5.0;
};

// Runs the resistor value search over the table and writes the results text to sink, on
// the calling thread (see RunSearch for the options). A target window beyond the range of
// a double falls back to 1000 ohm within 1 %. Throws FloatError when combining resistors
// fails (the lines already written stay).
void CalculateResistorValue(const RVInputs& inputs, const CandidateTable& table, const NumberSeparators& separators,
                            ResultSink& sink, const SearchOptions& options = {});

}  // namespace zarvell
