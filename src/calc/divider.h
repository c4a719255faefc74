#pragma once

#include <optional>

#include "engine/arrangement.h"
#include "engine/search_options.h"
#include "engine/search_slots.h"
#include "library/number_format.h"
#include "library/resistor_table.h"
#include "library/result_sink.h"

namespace zarvell {

// The upper edge of an impedance window whose "Don 't care" box is ticked.
inline constexpr double NoLimit = 1e20;

struct TImpedanceWindow {
    bool DontCare = true;
    double Min = 1000.0;
    double Max = 10000.0;
};

// Everything the Divider tab's Calculate reads, as its fields hold it.
struct TDivInputs {
    double Ratio = 0.5;
    double TolPercent = 5.0;
    TImpedanceWindow InputImpedance;
    TImpedanceWindow OutputImpedance;
    std::optional<TArrangement> Arrangement = TArrangement::R2;
    TFixedValues Fixed;
};

// Worst-case bounds of a divider with top arm T and bottom arm B, as bottom/top ratios
// and as total (input) impedance.
struct TRatioBounds {
    double MinRatio = 0.0;
    double MaxRatio = 0.0;
    double MinTotal = 0.0;
    double MaxTotal = 0.0;
    bool Valid = false;
};

// Invalid for an arm within 1e-10 ohm of zero, an invalid arm, or a failing computation
// (a top arm at 100 % tolerance divides by zero).
[[nodiscard]] TRatioBounds CalcRatioBounds(TResistor Top, TResistor Bottom);

// Runs the divider search over the table and writes the results text to sink, on the
// calling thread (see RunSearch for the options). Throws TFloatError when the ratio window
// overflows (before the results are cleared) or when combining resistors fails (the lines
// already written stay).
void CalculateDivider(const TDivInputs& inputs, const TResistorTable& table, const TSeparators& separators,
                      TResultSink& sink, const TSearchOptions& options = {});

}  // namespace zarvell
