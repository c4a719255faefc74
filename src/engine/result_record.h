#pragma once

#include <array>
#include <cstdint>
#include <limits>

#include "engine/arrangement.h"

namespace zarvell {

// Which calculator judged a combination, and so what its figure is: a divider's output
// ratio Vout/Vin, a combined resistance in ohm, a feedback divider's output voltage, or an
// amplifier's gain.
enum class RecordKind { Divider, Value, Psu, Gain };

inline constexpr double NoFigure = std::numeric_limits<double>::quiet_NaN();

// One accepted combination, as the calculator judged it when it wrote the result line.
// Figures that do not apply to the calculator, or have no finite value, are NaN.
struct ResultRecord {
    RecordKind Kind = RecordKind::Divider;
    ArrangementKind Arrangement = ArrangementKind::R2;
    // R1, R2 and R3 as the slots held them; only the first PartCount are used.
    std::array<TResistor, 3> Parts{};
    int PartCount = 2;
    // The range of the list each part came from, an index into the list's range names;
    // -1 for a fixed part or none.
    std::array<std::int32_t, 3> PartRange{-1, -1, -1};
    // What the search aimed at and the window it accepted, in the figure's unit.
    double Target = NoFigure;
    double WindowLow = NoFigure;
    double WindowHigh = NoFigure;
    // The combination's own figure with every part at its nominal value, and its worst
    // cases over the parts' tolerances (and the reference windows of a feedback divider).
    double Nominal = NoFigure;
    double WorstLow = NoFigure;
    double WorstHigh = NoFigure;
    // Deviations from Target in per cent of Target.
    double NominalDeviation = NoFigure;
    double LowDeviation = NoFigure;
    double HighDeviation = NoFigure;
    // Divider: the worst-case input (total) and output (both arms in parallel) impedance.
    double MinInputImpedance = NoFigure;
    double MaxInputImpedance = NoFigure;
    double MinOutputImpedance = NoFigure;
    double MaxOutputImpedance = NoFigure;
    // Feedback divider: the current through the top arm, in amps.
    double MinCurrent = NoFigure;
    double MaxCurrent = NoFigure;
    // Each resistor's highest dissipation over the corners of its tolerance, in watts,
    // where the voltage across the arrangement is known.
    std::array<double, 3> PartPower{NoFigure, NoFigure, NoFigure};
    // Different parts (value and tolerance) the combination needs.
    int DistinctValues = 0;
    // How many of those the board the design goes onto does not have yet; -1 where no
    // board was named.
    int NewValues = -1;
    // The share of its builds in per cent that meet the requirement, where a yield was
    // asked for; NaN otherwise.
    double YieldPercent = NoFigure;
    // How many times the stock builds the combination, where the list counts some of its
    // parts (qty=N); NaN where it counts none of them, which sets no limit.
    double BuildsPossible = NoFigure;
    // The combination's place among the accepted ones, in the order the search found them.
    std::uint64_t SearchOrder = 0;
};

// Fills the arrangement, the parts from the candidate slots and the count of distinct parts.
void SetRecordParts(ResultRecord& record, ArrangementKind arrangement, const SearchSlots& slots);

}  // namespace zarvell
