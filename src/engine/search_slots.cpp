#include "engine/search_slots.h"

#include <cmath>

namespace zarvell {
namespace {

TResistor FixedResistor(const FixedValueRow& row)
{
    const double tol = row.TolPercent / 100.0;
    if (!std::isfinite(row.Value) || !std::isfinite(tol))
        return {};
    return {row.Value, tol, true};
}

}  // namespace

TResistor& CandidateSlot(SearchSlots& slots, int n)
{
    return n == 0 ? slots.CandR1 : n == 1 ? slots.CandR2 : slots.CandR3;
}

const TResistor& CandidateSlot(const SearchSlots& slots, int n)
{
    return n == 0 ? slots.CandR1 : n == 1 ? slots.CandR2 : slots.CandR3;
}

const TResistor& FixedSlot(const SearchSlots& slots, int n)
{
    return n == 0 ? slots.FixedR1 : n == 1 ? slots.FixedR2 : slots.FixedR3;
}

bool IsSlotFixed(const SearchSlots& slots, int n)
{
    return n == 0 ? slots.R1Fixed : n == 1 ? slots.R2Fixed : slots.R3Fixed;
}

void ReadFixedValues(const FixedValues& rows, SearchSlots& slots)
{
    slots.R1Fixed = rows[0].Fixed;
    slots.FixedR1 = FixedResistor(rows[0]);
    slots.R2Fixed = rows[1].Fixed;
    slots.FixedR2 = FixedResistor(rows[1]);
    slots.R3Fixed = rows[2].Fixed;
    slots.FixedR3 = FixedResistor(rows[2]);
}

}  // namespace zarvell
