#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/fast/acceptance_window.h"
#include "library/resistor.h"

namespace zarvell {

// The prunable table entries (see IsPrunable) in order of value, equal values in table
// order: where the fast search looks up the resistors whose value falls in a range.
struct SortedEntries {
    std::vector<std::uint32_t> Index;  // table index of each, smallest value first
    std::vector<double> Values;        // the value of each, ascending
    std::vector<double> Conductances;  // 1 / value of each, as CombineParallel computes it
};

[[nodiscard]] SortedEntries SortByValue(std::span<const TResistor> entries);

// The pruned slot's arm as a function of the pruned resistor, v, its other members held at
// their current values Q1 and Q2: Series is Q1, the partner in series; G1 and G2 are the
// conductances 1 / Q1 and 1 / Q2 of the partners in parallel.
struct ArmShape {
    enum class ArmPlacement { Alone, InSeries, InParallel, InTwoParallels };

    ArmPlacement Kind = ArmPlacement::Alone;
    double Series = 0.0;
    double G1 = 0.0;
    double G2 = 0.0;

    // The arm's value with the entry at a sorted position, exactly as the combination
    // rules compute it: v, Q1 + v, Q1 ∥ v, or (Q1 ∥ v) ∥ Q2. The conductances the rules
    // work out on the way come from the sorted entries and G1, G2, computed the same way.
    // Never decreases as the position grows.
    [[nodiscard]] double ValueAt(const SortedEntries& sorted, std::size_t position) const;

    // Roughly the first position whose arm value is x or more; only a hint where to
    // start looking.
    [[nodiscard]] std::size_t PositionNear(const SortedEntries& sorted, double x) const;
};

// The shape of the plan's arm with the other members as the slots hold them now.
[[nodiscard]] ArmShape ShapeOf(const PrunePlan& plan, const SearchSlots& slots);

// Positions Begin to End - 1 of the entries sorted by value.
struct Positions {
    std::size_t Begin = 0;
    std::size_t End = 0;
};

// The positions whose entry, put in the pruned slot, gives an arm value inside window.
// A rough inverse of the shape tells where to look; the exact arm values decide.
[[nodiscard]] Positions PositionsInWindow(const SortedEntries& sorted, const ArmShape& shape,
                                           ArmValueWindow window);

// The positions whose entry, put in the pruned slot, gives an arm value that passes the
// relaxed tests, found by bisecting the positions.
[[nodiscard]] Positions PositionsPassing(const SortedEntries& sorted, const ArmShape& shape,
                                          const RelaxedTests& tests);

// The candidate positions of the pruned slot for every entry of another slot at once,
// with the window held: shapeOf(entry) is the pruned arm's shape when that slot holds
// the entry. The arm grows with that slot's value at every position, so walking its
// entries in order of value moves both edges of the window one way only, and the whole
// sweep costs a few arm values per entry instead of two searches. byEntry, indexed by
// table index, is set for the prunable entries.
template <class ShapeOf>
void SweepPositions(const SortedEntries& sorted, ArmValueWindow window, const ShapeOf& shapeOf,
                    std::vector<Positions>& byEntry)
{
    const std::size_t n = sorted.Values.size();
    std::size_t begin = std::isfinite(window.Low) ? n : 0, end = n;
    for (const std::uint32_t entry : sorted.Index) {
        const ArmShape shape = shapeOf(entry);
        while (begin > 0 && std::isfinite(window.Low) && shape.ValueAt(sorted, begin - 1) >= window.Low)
            --begin;
        while (end > 0 && std::isfinite(window.High) && shape.ValueAt(sorted, end - 1) > window.High)
            --end;
        byEntry[entry] = {begin, std::max(begin, end)};
    }
}

}  // namespace zarvell
