#pragma once

#include <memory>
#include <optional>
#include <string>

#include "calc/build_model.h"
#include "calc/calculator_inputs.h"
#include "engine/arm_span.h"
#include "engine/search_options.h"
#include "engine/search_slots.h"
#include "library/number_format.h"
#include "library/resistor_table.h"
#include "engine/result_sink.h"

namespace zarvell {

// Everything the PSU Divider tab's Calculate reads, as its fields hold it. Currents are
// in microamps, as entered. Its design checks are the minimum divider current, the power
// limit (with the highest output voltage across the divider) and the drift.
struct PsuInputs : CalculatorInputs {
    PsuInputs() : CalculatorInputs{ArrangementKind::R2, {}, {}} {}

    double VoutMax = 5.1;
    double VoutMin = 4.9;
    double IdivMaxUA = 1000.0;
    double VrefMax = 2.52;
    double VrefMin = 2.48;
    double IrefMaxUA = 3.0;
    double IrefMinUA = 0.0;
    bool ShowPonderings = false;
};

// The regulator's reference windows, in volts and amps.
struct ReferenceWindows {
    double VrefMax = 0.0;
    double VrefMin = 0.0;
    double IrefMax = 0.0;
    double IrefMin = 0.0;
};

struct PsuRange {
    double MinVout = 0.0;
    double MaxVout = 0.0;
    double Current = 0.0;
    bool Valid = false;
};

// Moves x at least 1e-10 away from zero, keeping its sign; zero becomes +1e-10.
[[nodiscard]] double NonZero(double x);

// The output-voltage range and the highest top-part current of a divider over all
// tolerances and reference windows. Invalid for a part within 1e-10 ohm of zero, an
// invalid part, or a failing computation.
[[nodiscard]] PsuRange CalcPsuRange(const ReferenceWindows& reference, TResistor top, TResistor bottom);

// The same for arms with these spans over their parts' tolerances.
[[nodiscard]] PsuRange PsuRangeOf(const ReferenceWindows& reference, const DividerSpans& spans);

// The lowest current through the divider's top arm, in amps: the lowest reference voltage
// over the bottom arm at its highest, plus the lowest reference current.
[[nodiscard]] double MinDividerCurrent(const ReferenceWindows& reference, const ArmSpan& bottom);

// Why CalculatePsuDivider would stop before searching (a design check cannot apply, an
// input check fails, or no top resistor can meet the bounds), worded as its first results
// line after "Error - "; nothing when it would search. Throws FloatError where
// CalculatePsuDivider does first.
[[nodiscard]] std::optional<std::string> PsuInputFault(const PsuInputs& inputs);

// Checks the inputs, derives the resistance bounds and runs the feedback divider search,
// writing the results text to sink on the calling thread (see RunSearch for the options).
// Inconsistent inputs are reported as lines. Throws FloatError when the output or
// reference window is centred on zero (before the results are cleared) or when combining
// resistors fails (the lines written stay).
void CalculatePsuDivider(const PsuInputs& inputs, const CandidateTable& table, const NumberSeparators& separators,
                         ResultSink& sink, const SearchOptions& options = {});

// The calculator's requirement for single builds, for the yield of its records after a search.
[[nodiscard]] std::shared_ptr<const BuildModel> PsuBuildModel(const PsuInputs& inputs);

}  // namespace zarvell
