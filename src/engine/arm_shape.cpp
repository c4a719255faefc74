/*
 * Reduces an arm with one varying resistor to a few constants, so its value at a sorted position
 * costs little to work out. ShapeOf captures the fixed members, ValueAt evaluates the arm and
 * PositionNear inverts it roughly. A shape must be built again whenever a fixed member's slot
 * changes.
 */
#include "engine/arm_shape.h"

#include "engine/combine.h"

namespace zarvell {
namespace {

// The first position whose value is not below x; written without branches on the data,
// as the hint is looked up for every outer combination.
std::size_t LowerBound(const std::vector<double>& values, double x)
{
    if (values.empty())
        return 0;
    const double* base = values.data();
    // With values 10, 22, 47 and x = 30, base moves to 22 and stays, as 47 is not below 30; 22 is
    // below x, so the result is 1 + 1 = 2.
    for (std::size_t n = values.size(); n > 1; n -= n / 2)
        base = base[n / 2] < x ? base + n / 2 : base;
    return static_cast<std::size_t>(base - values.data()) + (*base < x ? 1 : 0);
}

// The same over conductances, which fall as the positions grow: the first position whose
// conductance is not above g.
std::size_t FirstNotAbove(const std::vector<double>& conductances, double g)
{
    if (conductances.empty())
        return 0;
    const double* base = conductances.data();
    for (std::size_t n = conductances.size(); n > 1; n -= n / 2)
        base = base[n / 2] > g ? base + n / 2 : base;
    return static_cast<std::size_t>(base - conductances.data()) + (*base > g ? 1 : 0);
}

}  // namespace

double TArmShape::ValueAt(const TSortedEntries& sorted, std::size_t position) const
{
    switch (Kind) {
    case TKind::InSeries:
        return SeriesValue(Series, sorted.Values[position]);
    case TKind::InParallel:
        return fp::Div(1.0, fp::Add(G1, sorted.Conductances[position]));
    case TKind::InTwoParallels:
        // The double reciprocal is not simplified: it repeats the rounding of the inner pair's
        // value, which the result must match exactly.
        return fp::Div(1.0, fp::Add(fp::Div(1.0, fp::Div(1.0, fp::Add(G1, sorted.Conductances[position]))), G2));
    case TKind::Alone:
        break;
    }
    return sorted.Values[position];
}

std::size_t TArmShape::PositionNear(const TSortedEntries& sorted, double x) const
{
    switch (Kind) {
    case TKind::InSeries:
        return LowerBound(sorted.Values, x - Series);
    case TKind::InParallel:
        // Solves 1 / x = G1 + g for g: a partner of 100 and x = 50 give 0.02 - 0.01 = 0.01, a
        // resistor of 100. For x above the partner g is negative, and the position falls past the
        // last entry.
        return FirstNotAbove(sorted.Conductances, 1.0 / x - G1);
    case TKind::InTwoParallels:
        return FirstNotAbove(sorted.Conductances, 1.0 / x - G1 - G2);
    case TKind::Alone:
        break;
    }
    return LowerBound(sorted.Values, x);
}

TArmShape ShapeOf(const TPrunePlan& plan, const TSearchSlots& slots)
{
    using enum TArmShape::TKind;
    const std::vector<int>& members = plan.Arm.Slots;
    const auto valueOf = [&](int slot) { return CandidateSlot(slots, slot).Value; };
    const auto inParallel = [](double q) { return TArmShape{InParallel, 0.0, fp::Div(1.0, q)}; };
    const int partner = members[0] == plan.Pruned ? members.back() : members[0];
    switch (plan.Arm.Form) {
    case TArmForm::Series:
        return {InSeries, valueOf(partner)};
    case TArmForm::Parallel:
        return inParallel(valueOf(partner));
    case TArmForm::ThreeParallel: {
        // With the third member pruned, the first two are fixed and collapse into one partner;
        // otherwise the pruned one sits in the inner pair and both partners stay separate.
        if (plan.Pruned == members[2])
            return inParallel(ParallelValue(valueOf(members[0]), valueOf(members[1])));
        const double q1 = valueOf(plan.Pruned == members[0] ? members[1] : members[0]), q2 = valueOf(members[2]);
        return {InTwoParallels, 0.0, fp::Div(1.0, q1), fp::Div(1.0, q2)};
    }
    case TArmForm::Single:
        break;
    }
    return {};
}

}  // namespace zarvell
