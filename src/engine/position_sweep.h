#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/arm_shape.h"
#include "engine/arm_window.h"
#include "engine/candidate_range.h"

namespace zarvell {

// The candidate positions of the pruned slot for every entry of another slot at once,
// with the window held: shapeOf(entry) is the pruned arm's shape when that slot holds
// the entry. The arm grows with that slot's value at every position, so walking its
// entries in order of value moves both edges of the window one way only, and the whole
// sweep costs a few arm values per entry instead of two searches.
template <class ShapeOf>
void SweepPositions(const TSortedEntries& sorted, TArmWindow window, const ShapeOf& shapeOf,
                    std::vector<TPositions>& byEntry)
{
    const std::size_t n = sorted.Values.size();
    byEntry.resize(n);
    std::size_t begin = std::isfinite(window.Low) ? n : 0, end = n;
    for (const std::uint32_t entry : sorted.Index) {
        const TArmShape shape = shapeOf(entry);
        while (begin > 0 && std::isfinite(window.Low) && shape.ValueAt(sorted, begin - 1) >= window.Low)
            --begin;
        while (end > 0 && std::isfinite(window.High) && shape.ValueAt(sorted, end - 1) > window.High)
            --end;
        byEntry[entry] = {begin, std::max(begin, end)};
    }
}

}  // namespace zarvell
