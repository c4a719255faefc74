#pragma once

#include "calc/calculator_inputs.h"

namespace zarvell {

// Everything the Gain tab's Calculate reads: the gain asked for and its tolerance, and
// whether the amplifier inverts. Its arms are the feedback resistance Rf (top, R1 in it)
// and the resistance to ground or to the input Rg (bottom), in the divider's arrangements.
inline constexpr double FreshGain = 10.0;
inline constexpr double FreshGainTolPercent = 1.0;

struct GainInputs : CalculatorInputs {
    GainInputs() : CalculatorInputs{ArrangementKind::R2, {}, {}} {}

    double Gain = FreshGain;
    double TolPercent = FreshGainTolPercent;
    bool Inverting = false;
};

}  // namespace zarvell
