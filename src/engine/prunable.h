#pragma once

#include <span>

#include "engine/arrangement.h"

namespace zarvell {

// The entries the fast search prunes safely: valid, with a value from 1e-6 to 1e15 ohm
// and a tolerance from 0 to 99 %. With them no combination rule or calculator test can
// fail or leave the range of a double, worst-case values are positive, and every arm
// grows with each member's value. Lists with zero, negative or huge values or with
// tolerances of 100 % and more take the literal path, so that an arithmetic failure
// happens at the same combination, after the same lines.
[[nodiscard]] bool IsPrunable(const TResistor& resistor);

// Every entry and every fixed resistor the arrangement uses is prunable.
[[nodiscard]] bool CanPrune(TArrangement arrangement, std::span<const TResistor> entries, const TSearchSlots& slots);

}  // namespace zarvell
