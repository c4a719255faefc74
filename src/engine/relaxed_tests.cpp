#include "engine/relaxed_tests.h"

#include <algorithm>

namespace zarvell {
namespace {

// Relative and absolute slack: the computed tolerance of a combination is a weighted mean
// of its members' tolerances, off by at most some 1e-15 of it (or, for tolerances near
// the smallest doubles, by far less than 1e-300).
constexpr double RelativeSlack = 1e-12;
constexpr double AbsoluteSlack = 1e-300;

}  // namespace

TTolRange PrunedArmTolerances(const TPrunePlan& plan, const TSearchSlots& slots, std::span<const TResistor> entries)
{
    const auto [lowest, highest] = std::ranges::minmax(entries, {}, &TResistor::Tol);
    double low = lowest.Tol, high = highest.Tol;
    for (const int slot : plan.Arm.Slots) {
        if (IsSlotFixed(slots, slot)) {
            low = std::min(low, FixedSlot(slots, slot).Tol);
            high = std::max(high, FixedSlot(slots, slot).Tol);
        }
    }
    return {std::max(0.0, low * (1.0 - RelativeSlack) - AbsoluteSlack), high * (1.0 + RelativeSlack) + AbsoluteSlack};
}

TRelaxedTests::TRelaxedTests(const TSearchProblem& problem, TArmSide side, const TResistor& other,
                             TTolRange tolerances)
    : problem_(problem), side_(side), other_(other), tolerances_(tolerances)
{
    const TFailedTests small = At(MinArmValue), large = At(MaxArmValue);
    rising_ = small & ~large;
    falling_ = large & ~small;
    impossible_ = (small & large) != 0;
}

TFailedTests TRelaxedTests::At(double armValue) const
{
    return problem_.FailedTests(side_, {armValue, tolerances_.Low, true}, other_) &
           problem_.FailedTests(side_, {armValue, tolerances_.High, true}, other_);
}

}  // namespace zarvell
