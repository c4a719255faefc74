#pragma once

#include <span>

#include "engine/search_slots.h"

namespace zarvell {
namespace detail {

// Runs inner once with the slot fixed, or once per entry with the slot holding it.
template <class Inner>
void ForSlot(bool fixed, TResistor& candidate, std::span<const TResistor> entries, Inner&& inner)
{
    if (fixed) {
        inner();
        return;
    }
    for (const TResistor& entry : entries) {
        candidate = entry;
        inner();
    }
}

}  // namespace detail

// Presents every ordered pair (R1, R2) of entries, R1 outermost, to eval; a fixed slot
// holds its fixed resistor throughout. With N entries and k free slots eval runs N^k times.
template <class Eval>
void EnumPairs(SearchSlots& slots, std::span<const TResistor> entries, Eval&& eval)
{
    if (slots.R1Fixed)
        slots.CandR1 = slots.FixedR1;
    if (slots.R2Fixed)
        slots.CandR2 = slots.FixedR2;
    detail::ForSlot(slots.R1Fixed, slots.CandR1, entries,
                    [&] { detail::ForSlot(slots.R2Fixed, slots.CandR2, entries, eval); });
}

// The same for ordered triples (R1, R2, R3), nested R1 outermost and R3 innermost.
template <class Eval>
void EnumTriples(SearchSlots& slots, std::span<const TResistor> entries, Eval&& eval)
{
    if (slots.R1Fixed)
        slots.CandR1 = slots.FixedR1;
    if (slots.R2Fixed)
        slots.CandR2 = slots.FixedR2;
    if (slots.R3Fixed)
        slots.CandR3 = slots.FixedR3;
    detail::ForSlot(slots.R1Fixed, slots.CandR1, entries, [&] {
        detail::ForSlot(slots.R2Fixed, slots.CandR2, entries,
                        [&] { detail::ForSlot(slots.R3Fixed, slots.CandR3, entries, eval); });
    });
}

}  // namespace zarvell
