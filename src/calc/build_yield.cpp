#include "calc/build_yield.h"

#include <cmath>
#include <cstddef>
#include <optional>

#include "calc/unit_draws.h"

namespace zarvell {
namespace {

using PartValues = std::array<double, 3>;

// Plain arithmetic: a part at 0 ohm gives an infinite or NaN figure, which passes no test.
double Parallel(double a, double b) { return 1.0 / (1.0 / a + 1.0 / b); }

double ArmValue(const ArmLayout& arm, const PartValues& values)
{
    const auto member = [&](std::size_t n) { return values[static_cast<std::size_t>(arm.MemberSlots[n])]; };
    switch (arm.Form) {
    case ArmForm::Series:
        return member(0) + member(1);
    case ArmForm::Parallel:
        return Parallel(member(0), member(1));
    case ArmForm::ThreeParallel:
        return Parallel(Parallel(member(0), member(1)), member(2));
    case ArmForm::Single:
        break;
    }
    return member(0);
}

double Drawn(const DrawnPart& part, double tolShare, double driftShare)
{
    return part.Value * (1.0 + part.Tol * tolShare + part.Drift * driftShare);
}

double Drawn(const DrawnWindow& window, double share) { return window.Middle + window.HalfWidth * share; }

class BuildMaker {
public:
    BuildMaker(const DrawnCombination& combination, const BuildModel& model)
        : combination_(combination), facts_(FactsOf(combination.Arrangement)), references_(model.References())
    {
    }

    [[nodiscard]] Build At(const UnitDraw& draw) const
    {
        PartValues values{};
        for (std::size_t n = 0; n < values.size(); ++n)
            values[n] = Drawn(combination_.Parts[n], draw.Tol[n], draw.Drift[n]);
        Build build;
        build.Top = ArmValue(facts_.ArmSlots[0], values);
        build.Bottom = facts_.IsDivider ? ArmValue(facts_.ArmSlots[1], values) : 0.0;
        build.Vref = Drawn(references_.Vref, draw.Vref);
        build.Iref = Drawn(references_.Iref, draw.Iref);
        return build;
    }

private:
    const DrawnCombination& combination_;
    const ArrangementFacts& facts_;
    DrawnReferences references_;
};

// The spreads of a mask, as its bits, lowest first.
struct SpreadBits {
    std::array<unsigned, 8> Bits{};
    std::size_t Count = 0;
};

SpreadBits BitsOf(SpreadMask mask)
{
    SpreadBits bits;
    for (unsigned bit = 0; mask >> bit != 0; ++bit)
        if ((mask >> bit & 1u) != 0)
            bits.Bits[bits.Count++] = bit;
    return bits;
}

// A box of the spreads in a mask: with sides, each from the middle to `scale` of its
// half-width on the side its bit of `sides` says (below where set); without, each from
// -scale to scale. Each figure is monotonic in each part and reference (as every
// calculator's are, for positive parts), so the builds at the box's corners bound every
// build within it.
bool BoxPasses(const BuildMaker& maker, const BuildModel& model, const SpreadBits& spreads,
               std::optional<std::size_t> sides, double scale)
{
    for (unsigned corner = 0; corner < 1u << spreads.Count; ++corner) {
        UnitDraw draw;
        for (std::size_t k = 0; k < spreads.Count; ++k) {
            const bool far = (corner >> k & 1u) != 0;
            const double side = sides && (*sides >> k & 1u) != 0 ? -scale : scale;
            SpreadShare(draw, spreads.Bits[k]) = sides ? (far ? side : 0.0) : (far ? scale : -scale);
        }
        if (!model.BuildPasses(maker.At(draw)))
            return false;
    }
    return true;
}

// The largest such box, in eighths of the spreads, whose every build passes; -1 where even
// the nominal build fails. Most boxes on the side where the errors cancel pass whole.
double SurePassScale(const BuildMaker& maker, const BuildModel& model, const SpreadBits& spreads,
                     std::optional<std::size_t> sides)
{
    for (int eighths = 8; eighths >= 0; --eighths)
        if (BoxPasses(maker, model, spreads, sides, eighths / 8.0))
            return eighths / 8.0;
    return -1.0;
}

SpreadMask SpreadsOf(const DrawnCombination& combination, const DrawnReferences& references)
{
    SpreadMask mask = 0;
    const auto parts = static_cast<std::size_t>(FactsOf(combination.Arrangement).ResistorCount);
    for (std::size_t n = 0; n < parts; ++n) {
        mask |= combination.Parts[n].Tol != 0.0 ? 1u << (2 * n) : 0u;
        mask |= combination.Parts[n].Drift != 0.0 ? 1u << (2 * n + 1) : 0u;
    }
    mask |= references.Vref.HalfWidth != 0.0 ? ReferenceVoltageSpread : 0u;
    mask |= references.Iref.HalfWidth != 0.0 ? ReferenceCurrentSpread : 0u;
    return mask;
}

double SharePercent(std::size_t passes, std::size_t draws)
{
    return 100.0 * static_cast<double>(passes) / static_cast<double>(draws);
}

// The fewest passing draws whose share reaches the percentage, as SharePercent works it out.
std::size_t PassesNeeded(double percent, std::size_t draws)
{
    if (!(percent > 0.0))
        return 0;
    const double estimate = std::ceil(percent * static_cast<double>(draws) / 100.0);
    std::size_t needed = estimate > static_cast<double>(draws) ? draws + 1 : static_cast<std::size_t>(estimate);
    while (needed > 0 && SharePercent(needed - 1, draws) >= percent)
        --needed;
    while (needed <= draws && SharePercent(needed, draws) < percent)
        ++needed;
    return needed;
}

}  // namespace

DrawnCombination DrawnCombinationOf(ArrangementKind arrangement, const SearchSlots& slots, const DriftedParts& parts)
{
    DrawnCombination combination{arrangement, {}};
    for (std::size_t n = 0; n < slots.size(); ++n) {
        const TResistor& searched = slots[n].Candidate;
        const double listed = parts.ListedTol(searched.Tol);
        combination.Parts[n] = {searched.Value, listed, searched.Tol - listed};
    }
    return combination;
}

// Counts over every draw, but judges only those beyond the largest box of their group
// whose every build passes, furthest first, so that a combination that cannot reach the
// share asked for is found out after its first few failures.
YieldFigure YieldOf(const DrawnCombination& combination, const BuildModel& model, YieldDistribution distribution,
                    double neededPercent)
{
    const BuildMaker maker(combination, model);
    const SpreadMask mask = SpreadsOf(combination, model.References());
    const SpreadBits spreads = BitsOf(mask);
    if (BoxPasses(maker, model, spreads, std::nullopt, 1.0))
        return {100.0, true};
    const auto draws = UnitDraws(distribution);
    const DrawGroups& grouped = GroupedUnitDraws(distribution, mask);
    const bool sided = spreads.Count <= MostGroupedSpreads;
    const std::size_t needed = PassesNeeded(neededPercent, draws.size());
    const std::size_t failuresAllowed = needed > draws.size() ? 0 : draws.size() - needed;
    std::size_t failures = 0;
    for (std::size_t group = 0; group + 1 < grouped.Starts.size(); ++group) {
        const double surePass = SurePassScale(maker, model, spreads, sided ? std::optional(group) : std::nullopt);
        for (std::size_t n = grouped.Starts[group]; n < grouped.Starts[group + 1] && grouped.Reach[n] > surePass;
             ++n) {
            if (model.BuildPasses(maker.At(draws[grouped.Order[n]])))
                continue;
            if (++failures > failuresAllowed)
                return {0.0, false};
        }
    }
    return {SharePercent(draws.size() - failures, draws.size()), needed <= draws.size()};
}

std::vector<double> BuildFigures(const DrawnCombination& combination, const BuildModel& model,
                                 YieldDistribution distribution)
{
    const BuildMaker maker(combination, model);
    const auto draws = UnitDraws(distribution);
    std::vector<double> figures;
    figures.reserve(draws.size());
    for (const UnitDraw& draw : draws)
        figures.push_back(model.BuildFigure(maker.At(draw)));
    return figures;
}

}  // namespace zarvell
