#pragma once

#include <optional>
#include <string>

#include "calc/temperature_drift.h"

namespace zarvell {

// A designer's other limits, the same struct in every calculator's inputs; a calculator
// reads the ones that apply to it and its description shows only those. Each figure's
// default turns its check off, and off means the search is as without it.
struct DesignChecks {
    // The voltage across the arrangement, for the parts' worst-case power (0: none known;
    // a feedback divider takes its highest output voltage instead).
    double Volts = 0.0;
    // The most a resistor may dissipate at its worst corner (0: no limit).
    double MaxPowerW = 0.0;
    TemperatureDrift Drift;
    // The least current a regulator needs through its feedback divider, in microamps
    // (0: no minimum).
    double IdivMinUA = 0.0;
    // Judge each combination at every corner of its parts' tolerances instead of by its
    // arms' combined tolerances.
    bool EveryCorner = false;
};

// Whether any design check is set.
[[nodiscard]] inline bool HasDesignChecks(const DesignChecks& checks)
{
    return checks.Volts != 0.0 || checks.MaxPowerW != 0.0 || IsSet(checks.Drift) || checks.IdivMinUA != 0.0;
}

// Where the voltage across a calculator's parts comes from: the checks' own Volts, or a
// figure of the calculator's (a feedback divider's highest output voltage), which it
// always has.
enum class PartsVoltage { Given, OwnFigure };

// Why the checks cannot apply as they are set, worded as the results line after
// "Error - " that stops the search: a power limit with no voltage to work the powers
// out from, a temperature range upside down. Nothing when they can.
[[nodiscard]] std::optional<std::string> DesignChecksFault(const DesignChecks& checks, PartsVoltage voltage);

}  // namespace zarvell
