#include "calc/corner_judgement.h"

#include <algorithm>

namespace zarvell {
namespace {

// The widest tolerance of a part the search may place, as searched.
double WidestTolerance(const DriftedParts& parts)
{
    double widest = 0.0;
    for (const TResistor& entry : parts.Entries())
        widest = std::max(widest, entry.Tol);
    for (const FixedValueRow& row : parts.Fixed())
        if (row.Fixed)
            widest = std::max(widest, row.TolPercent / 100.0);
    return widest;
}

}  // namespace

CornerJudgement::CornerJudgement(ArrangementKind arrangement, CornerRule rule, const DriftedParts& parts)
    : facts_(FactsOf(arrangement)), rule_(rule),
      widestTol_(rule == CornerRule::EveryCorner ? WidestTolerance(parts) : 0.0)
{
}

ArmSpan CornerJudgement::Span(std::size_t index, const TResistor& arm, const SearchSlots& slots,
                              CornerRule rule) const
{
    if (rule == CornerRule::CombinedTolerance)
        return ToleranceSpan(arm);
    return CornerSpan(facts_.ArmSlots[index], slots);
}

TResistor CornerJudgement::Pruned(const TResistor& arm) const
{
    if (rule_ == CornerRule::CombinedTolerance)
        return arm;
    return {arm.Value, SureTolerance(arm.Tol, widestTol_), arm.Valid, arm.Range};
}

}  // namespace zarvell
