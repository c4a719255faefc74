#pragma once

#include <span>

#include "engine/search_slots.h"

namespace zarvell {
namespace detail {

// Puts each fixed resistor of the slots in use into its slot, where it stays throughout.
inline void HoldFixed(std::span<SearchSlot> used)
{
    for (SearchSlot& slot : used)
        if (slot.IsFixed)
            slot.Candidate = slot.FixedResistor;
}

// Runs inner once with a fixed slot, or once per entry with the slot holding it.
template <class Inner>
void ForSlot(SearchSlot& slot, std::span<const TResistor> entries, Inner&& inner)
{
    if (slot.IsFixed) {
        inner();
        return;
    }
    for (const TResistor& entry : entries) {
        slot.Candidate = entry;
        inner();
    }
}

}  // namespace detail

// Presents every ordered pair (R1, R2) of entries, R1 outermost, to eval; a fixed slot
// holds its fixed resistor throughout. With N entries and k free slots eval runs N^k times.
template <class Eval>
void EnumPairs(SearchSlots& slots, std::span<const TResistor> entries, Eval&& eval)
{
    detail::HoldFixed(std::span(slots).first(2));
    detail::ForSlot(slots[0], entries, [&] { detail::ForSlot(slots[1], entries, eval); });
}

// The same for ordered triples (R1, R2, R3), nested R1 outermost and R3 innermost.
template <class Eval>
void EnumTriples(SearchSlots& slots, std::span<const TResistor> entries, Eval&& eval)
{
    detail::HoldFixed(slots);
    detail::ForSlot(slots[0], entries, [&] {
        detail::ForSlot(slots[1], entries, [&] { detail::ForSlot(slots[2], entries, eval); });
    });
}

}  // namespace zarvell
