/*
 * Turns rows of fixed values into slot resistors, per cent becoming a fraction: 5 gives 0.05.
 */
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

void ReadFixedValues(const FixedValues& rows, SearchSlots& slots)
{
    for (std::size_t n = 0; n < slots.size(); ++n) {
        // The resistor is filled in even for an unpinned row; Candidate is left alone.
        slots[n].IsFixed = rows[n].Fixed;
        slots[n].FixedResistor = FixedResistor(rows[n]);
    }
}

}  // namespace zarvell
