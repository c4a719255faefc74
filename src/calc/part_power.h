#pragma once

#include <array>

#include "engine/arrangement.h"
#include "engine/result_record.h"

namespace zarvell {

// Watts per resistor, R1 to R3; NoFigure where there is no such resistor.
using PartPowers = std::array<double, 3>;

inline constexpr PartPowers NoPartPowers{NoFigure, NoFigure, NoFigure};

// Each resistor's highest dissipation with `voltage` across the arrangement (a divider's
// two arms in series, or the combined resistor), over every corner of the tolerances in
// the slots: each resistor at its value times 1 - tol or 1 + tol, in every combination.
// Plain arithmetic: a corner that divides by zero gives an infinite figure.
[[nodiscard]] PartPowers WorstPartPowers(ArrangementKind arrangement, const SearchSlots& slots, double voltage);

// False when a resistor may dissipate more than maxPower watts; a maxPower of 0 sets no limit.
[[nodiscard]] bool WithinPowerLimit(const PartPowers& powers, double maxPower);

}  // namespace zarvell
