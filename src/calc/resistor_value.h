#pragma once

#include <optional>

#include "calc/temperature_drift.h"
#include "engine/arrangement.h"
#include "engine/search_options.h"
#include "engine/search_slots.h"
#include "library/number_format.h"
#include "library/resistor_table.h"
#include "engine/result_sink.h"

namespace zarvell {

// Everything the Resistor Value tab's Calculate reads, as its fields hold it.
struct RVInputs {
    double Value = 0.5;
    double TolPercent = 5.0;
    std::optional<ArrangementKind> Arrangement = ArrangementKind::R2P;
    FixedValues Fixed;
    // The voltage across the combination (0: none known), the most a resistor may
    // dissipate at its worst corner (0: no limit) and the resistors' drift over temperature.
    double Volts = 0.0;
    double MaxPowerW = 0.0;
    TemperatureDrift Drift;
};

// Whether any design check (power, drift) is set.
[[nodiscard]] inline bool HasDesignChecks(const RVInputs& inputs)
{
    return inputs.Volts != 0.0 || inputs.MaxPowerW != 0.0 || IsSet(inputs.Drift);
}

// Runs the resistor value search over the table and writes the results text to sink, on
// the calling thread (see RunSearch for the options). A target window beyond the range of
// a double falls back to 1000 ohm within 1 %. Throws FloatError when combining resistors
// fails (the lines already written stay).
void CalculateResistorValue(const RVInputs& inputs, const CandidateTable& table, const NumberSeparators& separators,
                            ResultSink& sink, const SearchOptions& options = {});

}  // namespace zarvell
