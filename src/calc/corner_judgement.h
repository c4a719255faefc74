#pragma once

#include <cmath>
#include <optional>

#include "calc/temperature_drift.h"
#include "engine/arm_span.h"
#include "engine/arrangement.h"
#include "library/zarvell_error.h"

namespace zarvell {

// How a search problem judges its arms' tolerances: the rule, the spans of its arms under a
// rule, and the arms as the fast search's tests may take them without losing a combination
// that every corner passes.
class CornerJudgement {
public:
    CornerJudgement(ArrangementKind arrangement, CornerRule rule, const DriftedParts& parts);

    [[nodiscard]] CornerRule Rule() const { return rule_; }

    // The span of the arm at `index` (0 the top or the whole resistor, 1 the bottom), which
    // the slots make `arm` of by the combination rules. Throws FloatError.
    [[nodiscard]] ArmSpan Span(std::size_t index, const TResistor& arm, const SearchSlots& slots,
                               CornerRule rule) const
    {
        return rule == CornerRule::CombinedTolerance ? ToleranceSpan(arm) : CornerSpan(facts_.ArmSlots[index], slots);
    }

    // A divider's two arms' spans under the rule; nothing for arms that give no figures (an
    // arm within 1e-10 ohm of zero, an invalid arm, a span whose arithmetic fails).
    [[nodiscard]] std::optional<DividerSpans> DividerSpansOf(const Arms& arms, const SearchSlots& slots,
                                                             CornerRule rule) const
    {
        constexpr double NearZero = 1e-10;
        if (std::abs(arms.Top.Value) < NearZero || std::abs(arms.Bottom.Value) < NearZero || !arms.Top.Valid ||
            !arms.Bottom.Valid)
            return std::nullopt;
        try {
            return DividerSpans{Span(0, arms.Top, slots, rule), Span(1, arms.Bottom, slots, rule)};
        } catch (const FloatError&) {
            return std::nullopt;
        }
    }

    // The arm the fast search's tests take: as it is under the combined tolerances; under
    // every corner, with the tolerance that its corners are sure to reach, so that a test
    // fails only where every corner's evaluation fails it too.
    [[nodiscard]] TResistor Pruned(const TResistor& arm) const
    {
        if (rule_ == CornerRule::CombinedTolerance)
            return arm;
        return {arm.Value, SureTolerance(arm.Tol, widestTol_), arm.Valid, arm.Range};
    }

private:
    const ArrangementFacts& facts_;
    CornerRule rule_;
    double widestTol_ = 0.0;
};

}  // namespace zarvell
