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

// The upper edge of an impedance window whose "Don 't care" box is ticked.
inline constexpr double NoLimit = 1e20;

struct ImpedanceWindow {
    bool DontCare = true;
    double Min = 1000.0;
    double Max = 10000.0;
};

// Everything the Divider tab's Calculate reads, as its fields hold it.
struct DivInputs {
    double Ratio = 0.5;
    double TolPercent = 5.0;
    ImpedanceWindow InputImpedance;
    ImpedanceWindow OutputImpedance;
    std::optional<ArrangementKind> Arrangement = ArrangementKind::R2;
    FixedValues Fixed;
    // The voltage across the divider (0: none known), the most a resistor may dissipate
    // at its worst corner (0: no limit) and the resistors' drift over temperature.
    double VinVolts = 0.0;
    double MaxPowerW = 0.0;
    TemperatureDrift Drift;
};

// Whether any design check (power, drift) is set.
[[nodiscard]] inline bool HasDesignChecks(const DivInputs& inputs)
{
    return inputs.VinVolts != 0.0 || inputs.MaxPowerW != 0.0 || IsSet(inputs.Drift);
}

// Worst-case bounds of a divider with top arm T and bottom arm B, as bottom/top ratios
// and as total (input) impedance.
struct RatioBounds {
    double MinRatio = 0.0;
    double MaxRatio = 0.0;
    double MinTotal = 0.0;
    double MaxTotal = 0.0;
    bool Valid = false;
};

// Invalid for an arm within 1e-10 ohm of zero, an invalid arm, or a failing computation
// (a top arm at 100 % tolerance divides by zero).
[[nodiscard]] RatioBounds CalcRatioBounds(TResistor top, TResistor bottom);

// Runs the divider search over the table and writes the results text to sink, on the
// calling thread (see RunSearch for the options). Throws FloatError when the ratio window
// overflows (before the results are cleared) or when combining resistors fails (the lines
// already written stay).
void CalculateDivider(const DivInputs& inputs, const CandidateTable& table, const NumberSeparators& separators,
                      ResultSink& sink, const SearchOptions& options = {});

}  // namespace zarvell
