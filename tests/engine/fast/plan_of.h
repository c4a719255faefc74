#pragma once

#include <vector>

#include "engine/fast/plan.h"

namespace zarvell::testing {

// The fast search's plan for the arrangement with the slots given, as PlanSearch makes it
// for a list of stock resistors; a fixed slot without a resistor of its own holds 1 kohm.
inline PrunePlan PrunePlanOf(ArrangementKind arrangement, SearchSlots slots)
{
    for (SearchSlot& slot : slots)
        if (slot.IsFixed && !IsPrunable(slot.FixedResistor))
            slot.FixedResistor = {1000, 0.01, true};
    const std::vector<TResistor> stock = {{1000, 0.01, true}};
    return PlanSearch(arrangement, stock, slots, true).Prune;
}

}  // namespace zarvell::testing
