#include "engine/search_slots.h"

#include <cmath>

namespace zarvell {
namespace {

TResistor FixedResistor(const TFixedRow& row)
{
    const double tol = row.TolPercent / 100.0;
    if (!std::isfinite(row.Value) || !std::isfinite(tol))
        return {};
    return {row.Value, tol, true};
}

}  // namespace

void ReadFixedValues(const TFixedValues& rows, TSearchSlots& slots)
{
    slots.R1Fixed = rows[0].Fixed;
    slots.FixedR1 = FixedResistor(rows[0]);
    slots.R2Fixed = rows[1].Fixed;
    slots.FixedR2 = FixedResistor(rows[1]);
    slots.R3Fixed = rows[2].Fixed;
    slots.FixedR3 = FixedResistor(rows[2]);
}

}  // namespace zarvell
