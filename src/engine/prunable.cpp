/*
 * Decides whether a search may be pruned; one unfit resistor rules it out for the whole search.
 */
#include "engine/prunable.h"

#include <algorithm>

namespace zarvell {
namespace {

constexpr double MinPrunableValue = 1e-6;
constexpr double MaxPrunableValue = 1e15;
constexpr double MaxPrunableTol = 0.99;

}  // namespace

bool IsPrunable(const TResistor& resistor)
{
    // A NaN value or tolerance fails these comparisons too.
    return resistor.Valid && resistor.Value >= MinPrunableValue && resistor.Value <= MaxPrunableValue &&
           resistor.Tol >= 0.0 && resistor.Tol <= MaxPrunableTol;
}

bool CanPrune(TArrangement arrangement, std::span<const TResistor> entries, const TSearchSlots& slots)
{
    // With two resistors the third slot is not looked at, whatever is pinned there.
    const int used = UsesThreeResistors(arrangement) ? 3 : 2;
    for (int n = 0; n < used; ++n)
        if (IsSlotFixed(slots, n) && !IsPrunable(FixedSlot(slots, n)))
            return false;
    return std::ranges::all_of(entries, IsPrunable);
}

}  // namespace zarvell
