#pragma once

#include <cstddef>

#include "engine/prune_plan.h"
#include "engine/sorted_entries.h"

namespace zarvell {

// The pruned slot's arm as a function of the pruned resistor, v, its other members held at
// their current values Q1 and Q2: Series is Q1, the partner in series; G1 and G2 are the
// conductances 1 / Q1 and 1 / Q2 of the partners in parallel.
struct TArmShape {
    enum class TKind { Alone, InSeries, InParallel, InTwoParallels };

    TKind Kind = TKind::Alone;
    double Series = 0.0;
    double G1 = 0.0;
    double G2 = 0.0;

    // The arm's value with the entry at a sorted position, exactly as the combination
    // rules compute it: v, Q1 + v, Q1 ∥ v, or (Q1 ∥ v) ∥ Q2. The conductances the rules
    // work out on the way come from the sorted entries and G1, G2, computed the same way.
    // Never decreases as the position grows.
    [[nodiscard]] double ValueAt(const TSortedEntries& sorted, std::size_t position) const;

    // Roughly the first position whose arm value is x or more; only a hint where to
    // start looking.
    [[nodiscard]] std::size_t PositionNear(const TSortedEntries& sorted, double x) const;
};

// The shape of the plan's arm with the other members as the slots hold them now.
[[nodiscard]] TArmShape ShapeOf(const TPrunePlan& plan, const TSearchSlots& slots);

}  // namespace zarvell
