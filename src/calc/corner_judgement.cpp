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

}  // namespace zarvell
