/*
 * Finds which table entries, put in the pruned slot, bring its arm within given limits.
 * SortByValue lays the entries out by value, and ShapeOf condenses the arm's other members into an
 * ArmShape. The range functions then search the positions, with PositionNear supplying a starting
 * guess and ValueAt the exact value that decides. A shape copies the values the slots hold at that
 * moment, so it must be made after the outer slots are set and made again when a member of the arm
 * changes.
 */
#include "engine/fast/candidate_lookup.h"

#include "engine/combine.h"
#include "library/checked_math.h"

namespace zarvell {
namespace {

// The first position whose value is not below x; written without branches on the data,
// as the hint is looked up for every outer combination.
std::size_t LowerBound(const std::vector<double>& values, double x)
{
    // The return below reads *base, which needs at least one element.
    if (values.empty())
        return 0;
    const double* base = values.data();
    // For 10, 22, 47, 100 and x = 47, base[2] is not below x, so base stays at 10; then 22 is
    // below x and base moves there. The final comparison adds 1 and gives position 2, or the size
    // when all values are below x.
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

// The first position from low to high - 1 at which isPast holds, or high; isPast must
// hold from some position on.
template <class Pred>
std::size_t Bisect(std::size_t low, std::size_t high, const Pred& isPast)
{
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        if (isPast(middle))
            high = middle;
        else
            low = middle + 1;
    }
    return low;
}

// The same over all n positions, looking first at hint and then at doubling distances
// from it.
template <class Pred>
std::size_t GallopFrom(std::size_t hint, std::size_t n, const Pred& isPast)
{
    if (n == 0)
        return 0;
    hint = std::min(hint, n - 1);
    std::size_t low = 0, high = n;
    if (isPast(hint)) {
        high = hint;
        for (std::size_t step = 1; high > 0; step *= 2) {
            const std::size_t probe = high > step ? high - step : 0;
            if (!isPast(probe)) {
                low = probe + 1;
                break;
            }
            high = probe;
        }
    } else {
        low = hint + 1;
        // With hint 40 and the answer at 47, the probes 41 and 43 fail and 47 holds, so Bisect
        // only has 44 to 47 left. A good hint thus costs a few probes, however large n is.
        for (std::size_t step = 1; low < high; step *= 2) {
            const std::size_t probe = std::min(low + step - 1, high - 1);
            if (isPast(probe)) {
                high = probe;
                break;
            }
            low = probe + 1;
        }
    }
    return Bisect(low, high, isPast);
}

}  // namespace

SortedEntries SortByValue(std::span<const TResistor> entries)
{
    SortedEntries sorted;
    for (std::uint32_t i = 0; i < entries.size(); ++i)
        if (IsPrunable(entries[i]))
            sorted.Index.push_back(i);
    // Index starts in table order, so a stable sort keeps equal values that way: 47, 10, 47, all
    // prunable, gives 1, 0, 2.
    std::stable_sort(sorted.Index.begin(), sorted.Index.end(),
                     [&](std::uint32_t a, std::uint32_t b) { return entries[a].Value < entries[b].Value; });
    sorted.Values.reserve(entries.size());
    sorted.Conductances.reserve(entries.size());
    for (const std::uint32_t i : sorted.Index) {
        sorted.Values.push_back(entries[i].Value);
        // Must stay the same division that ParallelValue does, or ValueAt would differ from the
        // combination rules in the last bits.
        sorted.Conductances.push_back(fp::Div(1.0, entries[i].Value));
    }
    return sorted;
}

double ArmShape::ValueAt(const SortedEntries& sorted, std::size_t position) const
{
    switch (Kind) {
    case ArmPlacement::InSeries:
        return SeriesValue(Series, sorted.Values[position]);
    case ArmPlacement::InParallel:
        return fp::Div(1.0, fp::Add(G1, sorted.Conductances[position]));
    case ArmPlacement::InTwoParallels:
        // The double reciprocal is deliberate: the rules first round the inner pair to a value and
        // then invert that value again. Adding the three conductances directly could round
        // differently and move an entry across a window edge.
        return fp::Div(1.0, fp::Add(fp::Div(1.0, fp::Div(1.0, fp::Add(G1, sorted.Conductances[position]))), G2));
    case ArmPlacement::Alone:
        break;
    }
    return sorted.Values[position];
}

std::size_t ArmShape::PositionNear(const SortedEntries& sorted, double x) const
{
    switch (Kind) {
    case ArmPlacement::InSeries:
        return LowerBound(sorted.Values, x - Series);
    case ArmPlacement::InParallel:
        // Solves 1 / x = G1 + 1 / v for the conductance of v: a 100 ohm partner and x = 50 give
        // 0.02 - 0.01 = 0.01, so v is near 100. When x is above what the partner allows, the
        // difference is negative and the result is the size, which GallopFrom clamps to the last
        // position.
        return FirstNotAbove(sorted.Conductances, 1.0 / x - G1);
    case ArmPlacement::InTwoParallels:
        return FirstNotAbove(sorted.Conductances, 1.0 / x - G1 - G2);
    case ArmPlacement::Alone:
        break;
    }
    return LowerBound(sorted.Values, x);
}

ArmShape ShapeOf(const PrunePlan& plan, const SearchSlots& slots)
{
    using enum ArmShape::ArmPlacement;
    const std::span<const int> members = plan.Arm.Members();
    const auto valueOf = [&](int slot) { return slots[slot].Candidate.Value; };
    const auto inParallel = [](double q) { return ArmShape{InParallel, 0.0, fp::Div(1.0, q)}; };
    const int partner = members[0] == plan.Pruned ? members.back() : members[0];
    switch (plan.Arm.Form) {
    case ArmForm::Series:
        return {InSeries, valueOf(partner)};
    case ArmForm::Parallel:
        return inParallel(valueOf(partner));
    case ArmForm::ThreeParallel: {
        // The first two members are combined before the third, so when the third is pruned they
        // act as one partner: 100 and 100 ohm become 50 ohm, and G1 is 0.02.
        if (plan.Pruned == members[2])
            return inParallel(ParallelValue(valueOf(members[0]), valueOf(members[1])));
        // Here the pruned resistor is in the inner pair; q1 is its neighbour there and q2 the
        // outer member. Exchanging them would change the order of rounding.
        const double q1 = valueOf(plan.Pruned == members[0] ? members[1] : members[0]), q2 = valueOf(members[2]);
        return {InTwoParallels, 0.0, fp::Div(1.0, q1), fp::Div(1.0, q2)};
    }
    case ArmForm::Single:
        break;
    }
    return {};
}

Positions PositionsInWindow(const SortedEntries& sorted, const ArmShape& shape, ArmValueWindow window)
{
    const std::size_t n = sorted.Values.size();
    Positions positions{0, n};
    if (std::isfinite(window.Low))
        positions.Begin = GallopFrom(shape.PositionNear(sorted, window.Low), n,
                                     [&](std::size_t p) { return shape.ValueAt(sorted, p) >= window.Low; });
    if (std::isfinite(window.High))
        positions.End = GallopFrom(shape.PositionNear(sorted, window.High), n,
                                   [&](std::size_t p) { return shape.ValueAt(sorted, p) > window.High; });
    positions.End = std::max(positions.Begin, positions.End);
    return positions;
}

Positions PositionsPassing(const SortedEntries& sorted, const ArmShape& shape, const RelaxedTests& tests)
{
    if (tests.Impossible())
        return {};
    const std::size_t n = sorted.Values.size();
    const auto failedAt = [&](std::size_t position) { return tests.At(shape.ValueAt(sorted, position)); };
    // Say bit 1 is a rising test and bit 2 a falling one. Failed bits of 1, 1, 0, 0, 2 along the
    // positions give begin 2 and end 4. With 1, 1, 3, 2 begin is 3, where the falling test already
    // fails, so the range is empty. Starting the second search at begin keeps end from coming
    // before it.
    const std::size_t begin = Bisect(0, n, [&](std::size_t p) { return (failedAt(p) & tests.Rising()) == 0; });
    const std::size_t end = Bisect(begin, n, [&](std::size_t p) { return (failedAt(p) & tests.Falling()) != 0; });
    return {begin, end};
}

}  // namespace zarvell
