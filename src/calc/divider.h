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

// The upper edge of an impedance window whose "Don 't care" box is ticked.
inline constexpr double NoLimit = 1e20;

struct ImpedanceWindow {
    bool DontCare = true;
    double Min = 1000.0;
    double Max = 10000.0;
};

// Everything the Divider tab's Calculate reads, as its fields hold it. Its design checks
// are the voltage across the divider, the power limit and the drift.
struct DivInputs : CalculatorInputs {
    DivInputs() : CalculatorInputs{ArrangementKind::R2, {}, {}} {}

    double Ratio = 0.5;
    double TolPercent = 5.0;
    ImpedanceWindow InputImpedance;
    ImpedanceWindow OutputImpedance;
};

// Worst-case bounds of a divider with top arm T and bottom arm B, as bottom/top ratios
// and as total (input) impedance.
struct RatioBounds {
    double MinRatio = 0.0;
    double MaxRatio = 0.0;
    double MinTotal = 0.0;
    double MaxTotal = 0.0;
    bool Valid = false;
};

// The worst-case bounds of arms with these spans; invalid where the arithmetic fails.
[[nodiscard]] RatioBounds RatioBoundsOf(const DividerSpans& spans);

// By the combined tolerances: invalid for an arm within 1e-10 ohm of zero, an invalid arm, or a failing computation
// (a top arm at 100 % tolerance divides by zero).
[[nodiscard]] RatioBounds CalcRatioBounds(TResistor top, TResistor bottom);

// Why CalculateDivider would stop before searching (a design check that cannot apply),
// worded as its first results line after "Error - "; nothing when it would search.
[[nodiscard]] std::optional<std::string> DividerInputFault(const DivInputs& inputs);

// Runs the divider search over the table and writes the results text to sink, on the
// calling thread (see RunSearch for the options); a design check that cannot apply is
// reported as the one line after the results are cleared. Throws FloatError when the
// ratio window overflows (before the results are cleared) or when combining resistors
// fails (the lines already written stay).
void CalculateDivider(const DivInputs& inputs, const CandidateTable& table, const NumberSeparators& separators,
                      ResultSink& sink, const SearchOptions& options = {});

// The calculator's requirement for single builds, for the yield of its records after a search.
[[nodiscard]] std::shared_ptr<const BuildModel> DividerBuildModel(const DivInputs& inputs);

}  // namespace zarvell
