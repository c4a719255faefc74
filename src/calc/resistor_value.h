#pragma once

#include <memory>
#include <optional>
#include <string>

#include "calc/build_model.h"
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

// Why CalculateResistorValue would stop before searching (a design check that cannot
// apply), worded as its first results line after "Error - "; nothing when it would search.
[[nodiscard]] std::optional<std::string> ResistorValueInputFault(const RVInputs& inputs);

// Runs the resistor value search over the table and writes the results text to sink, on
// the calling thread (see RunSearch for the options). A target window beyond the range of
// a double falls back to 1000 ohm within 1 %. A design check that cannot apply is reported
// as the one line after the results are cleared. Throws FloatError when combining resistors
// fails (the lines already written stay).
void CalculateResistorValue(const RVInputs& inputs, const CandidateTable& table, const NumberSeparators& separators,
                            ResultSink& sink, const SearchOptions& options = {});

// The calculator's requirement for single builds, for the yield of its records after a search.
[[nodiscard]] std::shared_ptr<const BuildModel> ResistorValueBuildModel(const RVInputs& inputs);

}  // namespace zarvell
