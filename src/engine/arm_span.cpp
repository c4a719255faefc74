#include "engine/arm_span.h"

#include "library/checked_math.h"

namespace zarvell {
namespace {

// The combination rules of CombineSeries and CombineParallel for members without
// tolerance: a parallel member within 1e-10 ohm of zero shorts the pair.
double SeriesOf(double a, double b) { return SeriesValue(a, b); }

double ParallelOf(double a, double b)
{
    constexpr double NearZero = 1e-10;
    const auto nearZero = [](double value) { return value > -NearZero && value < NearZero; };
    return nearZero(a) || nearZero(b) ? 0.0 : ParallelValue(a, b);
}

// The arm's value with each member at the end of its tolerance that `side` picks (-1 low, +1 high).
double ArmAt(const ArmLayout& arm, const SearchSlots& slots, double side)
{
    const auto member = [&](std::size_t n) {
        const TResistor& part = slots[static_cast<std::size_t>(arm.MemberSlots[n])].Candidate;
        return fp::Mul(part.Value, fp::Add(1.0, side * part.Tol));
    };
    switch (arm.Form) {
    case ArmForm::Series:
        return SeriesOf(member(0), member(1));
    case ArmForm::Parallel:
        return ParallelOf(member(0), member(1));
    case ArmForm::ThreeParallel:
        return ParallelOf(ParallelOf(member(0), member(1)), member(2));
    case ArmForm::Single:
        break;
    }
    return member(0);
}

}  // namespace

ArmSpan CornerSpan(const ArmLayout& arm, const SearchSlots& slots)
{
    return {ArmAt(arm, slots, -1.0), ArmAt(arm, slots, 1.0)};
}

// 1 / (1 + t) <= 1 - t + t² <= 1 - t (1 - widest) for every member's t, so a parallel arm's
// high corner is at least Value × (1 + Tol × (1 − widest)); its low corner and a series
// arm's reach the combined tolerance in full. The result is held a little inside that
// bound, by more than rounding can move either side; below that margin it is none, and the
// arm's value alone lies within its corners however they round.
double SureTolerance(double combinedTol, double widestTol)
{
    constexpr double RelativeMargin = 1e-9, AbsoluteMargin = 1e-12;
    if (!(widestTol >= 0.0 && widestTol < 1.0) || !(combinedTol > 0.0))
        return 0.0;
    const double sure = combinedTol * (1.0 - widestTol) * (1.0 - RelativeMargin) - AbsoluteMargin;
    return sure > 0.0 ? sure : 0.0;
}

}  // namespace zarvell
