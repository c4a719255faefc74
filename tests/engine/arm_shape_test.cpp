/*
 * Checks the arm shape used to prune a search against the evaluators' own arithmetic. Each
 * parameter row gives an arrangement and its fixed slots, PlanPruning picks the slot to prune, and
 * ShapeOf condenses the other slots into a shape. The tests then ask that shape for the arm value
 * at positions in the value-sorted entries, and for the position near a given value. Slots have to
 * be flagged before planning and filled before the shape is built.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "engine/arm_shape.h"
#include "support/row_names.h"

namespace zarvell {
namespace {

using testing::PrintTo;

struct TShapeCase {
    const char* Name;
    TArrangement Arrangement;
    bool R1Fixed, R2Fixed, R3Fixed;
};

class PrunedArmShape : public ::testing::TestWithParam<TShapeCase> {
protected:
    // The arm holding the pruned slot, as the evaluators build it.
    static double ArmValue(TArrangement arrangement, TArmSide side, const TSearchSlots& slots)
    {
        // Whole means the pruned slot's arm is the complete combination, so there is no divider to
        // split; otherwise both arms are built and one is picked.
        if (side == TArmSide::Whole)
            return CombinedResistor(arrangement, slots).Value;
        const TArms arms = DividerArms(arrangement, slots);
        return side == TArmSide::Top ? arms.Top.Value : arms.Bottom.Value;
    }
};

TEST_P(PrunedArmShape, GivesTheEvaluatorsArmValueToTheLastBit)
{
    const TShapeCase& c = GetParam();
    std::mt19937_64 rng(7);
    std::uniform_real_distribution<double> exponent(-6, 15);
    TSearchSlots slots;
    slots.R1Fixed = c.R1Fixed;
    slots.R2Fixed = c.R2Fixed;
    slots.R3Fixed = c.R3Fixed;
    const TPrunePlan plan = PlanPruning(c.Arrangement, slots);
    for (int i = 0; i < 200; ++i) {
        std::vector<TResistor> entries(20);
        for (TResistor& entry : entries)
            entry = {std::pow(10.0, exponent(rng)), 0.01, true};
        const TSortedEntries sorted = SortByValue(entries);
        // Candidates are written for all three slots, fixed or not, since the flags above only
        // steer the plan.
        for (int n = 0; n < 3; ++n)
            CandidateSlot(slots, n) = {std::pow(10.0, exponent(rng)), 0.02 * n, true};
        // The shape is built once per round, before the pruned slot receives its entries, so it
        // must not depend on what that slot holds.
        const TArmShape shape = ShapeOf(plan, slots);
        for (std::size_t p = 0; p < entries.size(); ++p) {
            // Positions count in sorted order, while entries keeps its drawn order; Index leads
            // from one to the other.
            CandidateSlot(slots, plan.Pruned) = entries[sorted.Index[p]];
            // Comparing bit patterns allows no rounding difference at all, so the shape has to
            // round exactly as the evaluators do.
            ASSERT_EQ(std::bit_cast<std::uint64_t>(shape.ValueAt(sorted, p)),
                      std::bit_cast<std::uint64_t>(ArmValue(c.Arrangement, plan.Arm.Side, slots)));
            // Equal neighbours are allowed: next to a parallel partner of 1e-6, entries of 1e14
            // and 1e15 both round to the same arm value.
            if (p > 0) {
                ASSERT_LE(shape.ValueAt(sorted, p - 1), shape.ValueAt(sorted, p));
            }
        }
    }
}

TEST_P(PrunedArmShape, PositionNearHitsTheFirstPositionForWellConditionedValues)
{
    const TShapeCase& c = GetParam();
    std::mt19937_64 rng(11);
    // Values from 1 to 1e6 keep an entry's share of the arm far above rounding, so a position can
    // be recovered from an arm value.
    std::uniform_real_distribution<double> exponent(0, 6);
    TSearchSlots slots;
    slots.R1Fixed = c.R1Fixed;
    slots.R2Fixed = c.R2Fixed;
    slots.R3Fixed = c.R3Fixed;
    const TPrunePlan plan = PlanPruning(c.Arrangement, slots);
    for (int i = 0; i < 200; ++i) {
        std::vector<TResistor> entries(30);
        for (TResistor& entry : entries)
            entry = {std::pow(10.0, exponent(rng)), 0.0, true};
        const TSortedEntries sorted = SortByValue(entries);
        for (int n = 0; n < 3; ++n)
            CandidateSlot(slots, n) = {std::pow(10.0, exponent(rng)), 0.0, true};
        const TArmShape shape = ShapeOf(plan, slots);
        for (std::size_t p = 0; p < entries.size(); ++p) {
            const double x = shape.ValueAt(sorted, p);
            // Ties are possible, so the expected answer is the first position that reaches x, not
            // necessarily p.
            std::size_t first = p;
            while (first > 0 && shape.ValueAt(sorted, first - 1) >= x)
                --first;
            const std::size_t near = shape.PositionNear(sorted, x);
            // Positions are unsigned, so the smaller is subtracted from the larger to avoid
            // wrapping. One place of error is accepted.
            EXPECT_LE(near > first ? near - first : first - near, 1u) << "x " << x;
        }
    }
}

// Where two flags are set, one slot stays free: R1 in ThreeParallelFirst, R2 in
// ThreeParallelSecond.
const TShapeCase ShapeCases[] = {
    {"Single", TArrangement::R2, false, false, false},
    {"ParallelPartnerFree", TArrangement::R3SP, false, false, false},
    {"ParallelPartnerFixed", TArrangement::R3PS, false, true, true},
    {"SeriesPartnerFree", TArrangement::R3S2S, false, false, false},
    {"SeriesPartnerFixed", TArrangement::R3_2SS, true, false, true},
    {"ThreeParallelLast", TArrangement::R3P, false, false, false},
    {"ThreeParallelFirst", TArrangement::R3P, false, true, true},
    {"ThreeParallelSecond", TArrangement::R3P, true, false, true},
};

INSTANTIATE_TEST_SUITE_P(Forms, PrunedArmShape, ::testing::ValuesIn(ShapeCases), testing::ByRowName());

TEST(ArmShape, PositionNearIsAtAnEndWhenNoMemberReachesTheValue)
{
    const TSortedEntries sorted = SortByValue(std::vector<TResistor>{{10, 0, true}, {20, 0, true}, {30, 0, true}});
    const TArmShape parallel{TArmShape::TKind::InParallel, 0.0, 1.0 / 100.0};
    // A parallel arm stays below its partner's 100, so 150 is out of reach and the result is the
    // entry count. At the other end 10 beside 100 already gives about 9.09, above 1.
    EXPECT_EQ(parallel.PositionNear(sorted, 150.0), 3u);
    EXPECT_EQ(parallel.PositionNear(sorted, 1.0), 0u);
    const TArmShape series{TArmShape::TKind::InSeries, 100.0};
    // In series with 100 the arm runs from 110 to 130, so 50 lies before the first position and
    // 500 past the last.
    EXPECT_EQ(series.PositionNear(sorted, 50.0), 0u);
    EXPECT_EQ(series.PositionNear(sorted, 500.0), 3u);
}

}  // namespace
}  // namespace zarvell
