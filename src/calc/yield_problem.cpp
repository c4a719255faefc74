#include "calc/yield_problem.h"

#include "calc/build_yield.h"
#include "library/checked_math.h"

namespace zarvell {
namespace {

// Beyond this widest tolerance the bounding arms below could reach 100 %, and the search
// judges every combination.
constexpr double WidestPrunableTol = 0.5;

double WidestTol(const DriftedParts& parts)
{
    double widest = 0.0;
    for (const TResistor& entry : parts.Entries())
        widest = entry.Tol > widest ? entry.Tol : widest;
    for (const FixedValueRow& row : parts.Fixed())
        if (row.Fixed)
            widest = row.TolPercent / 100.0 > widest ? row.TolPercent / 100.0 : widest;
    return widest;
}

}  // namespace

YieldProblem::YieldProblem(const SearchProblem& problem, const ListableByYield& model, const DriftedParts& parts,
                           const YieldSettings& yield)
    : problem_(problem), model_(model), parts_(parts), yield_(yield), widestTol_(WidestTol(parts))
{
}

bool YieldProblem::Evaluate(const SearchSlots& slots, std::string& out, ResultRecord* record) const
{
    if (problem_.Evaluate(slots, out, record)) {
        if (record != nullptr)
            record->YieldPercent =
                YieldOf(DrawnCombinationOf(Arrangement(), slots, parts_), model_, DistributionOf(yield_)).Percent;
        return true;
    }
    if (!SomeBuildMayPass(slots))
        return false;
    const YieldFigure yield =
        YieldOf(DrawnCombinationOf(Arrangement(), slots, parts_), model_, DistributionOf(yield_), yield_.MinPercent);
    if (!yield.Reached || !model_.Describe(slots, out, record))
        return false;
    if (record != nullptr)
        record->YieldPercent = yield.Percent;
    return true;
}

FailedTestBits YieldProblem::FailedTests(ArmSide side, const TResistor& arm, const TResistor& other) const
{
    return model_.EveryBuildFailedTests(side, BoundingArm(arm), BoundingArm(other));
}

// The search's own pruning test, on the combination's arms: it saves drawing builds of
// combinations whose every build fails, wherever the search did not prune them.
// Arms outside the range the test is made for (a 0 ohm jumper) may fail its arithmetic;
// their builds are drawn.
bool YieldProblem::SomeBuildMayPass(const SearchSlots& slots) const
{
    try {
        if (!IsDividerArrangement(Arrangement()))
            return FailedTests(ArmSide::Whole, CombinedResistor(Arrangement(), slots), {}) == 0;
        const Arms arms = DividerArms(Arrangement(), slots);
        return FailedTests(ArmSide::Top, arms.Top, arms.Bottom) == 0;
    } catch (const FloatError&) {
        return true;
    }
}

bool YieldProblem::AllowsPruning() const
{
    return problem_.AllowsPruning() && widestTol_ < WidestPrunableTol;
}

// An arm's combined tolerance bounds its builds from above, but a parallel pair's members
// at their lowest can take it further down: with every member's tolerance at most T, no
// further than the combined tolerance over 1 - T (1/(1 - t) lies under its chord on [0, T]).
// Series arms need no more; the wider tolerance only lets the search judge more.
TResistor YieldProblem::BoundingArm(const TResistor& arm) const
{
    return {arm.Value, arm.Tol / (1.0 - widestTol_), arm.Valid, arm.Range};
}

}  // namespace zarvell
