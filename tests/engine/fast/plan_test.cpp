/*
 * Checks how PlanSearch prepares a fast search: which slot it prunes, which arm that slot belongs
 * to, which free slots remain outside it, and when it refuses the fast path. The arrangement table
 * goes through PrunePlanOf, which supplies a one-entry stock and usable fixed resistors, so its
 * rows need only the fixed flags. A second table sets the limits of IsPrunable, and the last tests
 * call PlanSearch directly to see how entries, fixed slots and the permission flag decide Fast.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/fast/plan.h"
#include "engine/fast/plan_of.h"
#include "support/row_names.h"

namespace zarvell {
namespace {

using testing::PrintTo;

struct PlanCase {
    const char* Name;
    ArrangementKind Arrangement;
    bool R1Fixed, R2Fixed, R3Fixed;
    // Index of the pruned slot, counted from 0, so 2 means R3. It is the highest free slot that
    // the arrangement uses.
    int Pruned;
    ArmSide Side;
    ArmForm Form;
    // The free slots other than the pruned one, in ascending order; empty when the pruned slot is
    // the only free one.
    std::vector<int> Outer;
    // The free slots of the arm that does not hold the pruned slot. It stays empty for the Whole
    // side, which has no opposite arm, and when the opposite arm is entirely fixed.
    std::vector<int> OtherArmFree;
};

class PruneSlot : public ::testing::TestWithParam<PlanCase> {};

TEST_P(PruneSlot, IsTheInnermostFreeSlotWithItsArm)
{
    const PlanCase& c = GetParam();
    SearchSlots slots;
    slots[0].IsFixed = c.R1Fixed;
    slots[1].IsFixed = c.R2Fixed;
    slots[2].IsFixed = c.R3Fixed;
    const PrunePlan plan = testing::PrunePlanOf(c.Arrangement, slots);
    EXPECT_EQ(plan.Pruned, c.Pruned);
    EXPECT_EQ(plan.Arm.Side, c.Side);
    EXPECT_EQ(plan.Arm.Form, c.Form);
    EXPECT_EQ(plan.Outer, c.Outer);
    EXPECT_EQ(plan.OtherArmFree, c.OtherArmFree);
}

constexpr ArmSide Top = ArmSide::Top, Bottom = ArmSide::Bottom, Whole = ArmSide::Whole;
using enum ArmForm;

// In TopParallelAllFree, R3 is pruned in a top arm made of R1 and R3, so both other slots are
// outer but only R2, index 1, belongs to the other arm. Once R3 is fixed, the pruned slot becomes
// R2 and the arm changes to a single bottom resistor. Fixing R3 changes nothing for a two-resistor
// arrangement.
const PlanCase PlanCases[] = {
    {"TwoFreeResistors", ArrangementKind::R2, false, false, false, 1, Bottom, Single, {0}, {0}},
    {"TwoResistorsBottomFixed", ArrangementKind::R2, false, true, false, 0, Top, Single, {}, {}},
    {"TwoResistorsIgnoreTheThirdRow", ArrangementKind::R2, false, false, true, 1, Bottom, Single, {0}, {0}},
    {"BottomParallelAllFree", ArrangementKind::R3SP, false, false, false, 2, Bottom, Parallel, {0, 1}, {0}},
    {"BottomParallelR3Fixed", ArrangementKind::R3SP, false, false, true, 1, Bottom, Parallel, {0}, {0}},
    {"BottomParallelOnlyR1Free", ArrangementKind::R3SP, false, true, true, 0, Top, Single, {}, {}},
    {"TopParallelAllFree", ArrangementKind::R3PS, false, false, false, 2, Top, Parallel, {0, 1}, {1}},
    {"TopParallelR3Fixed", ArrangementKind::R3PS, false, false, true, 1, Bottom, Single, {0}, {0}},
    {"TopSeriesAllFree", ArrangementKind::R32SS, false, false, false, 2, Bottom, Single, {0, 1}, {0, 1}},
    {"TopSeriesR3Fixed", ArrangementKind::R32SS, false, false, true, 1, Top, Series, {0}, {}},
    {"TopSeriesR2Fixed", ArrangementKind::R32SS, false, true, false, 2, Bottom, Single, {0}, {0}},
    {"BottomSeriesR1Fixed", ArrangementKind::R3S2S, true, false, false, 2, Bottom, Series, {1}, {}},
    {"ValuePairAllFree", ArrangementKind::R2P, false, false, false, 1, Whole, Parallel, {0}, {}},
    {"ValueSeriesR2Fixed", ArrangementKind::R2S, false, true, false, 0, Whole, Series, {}, {}},
    {"ValueThreeParallelR3Fixed", ArrangementKind::R3P, false, false, true, 1, Whole, ThreeParallel, {0}, {}},
};

INSTANTIATE_TEST_SUITE_P(Arrangements, PruneSlot, ::testing::ValuesIn(PlanCases), testing::ByRowName());

using testing::PrintTo;

struct PrunableCase {
    const char* Name;
    TResistor Resistor;
    bool Prunable;
};

class PrunableResistor : public ::testing::TestWithParam<PrunableCase> {};

TEST_P(PrunableResistor, HasAValueAndToleranceThePruningCanHandle)
{
    EXPECT_EQ(IsPrunable(GetParam().Resistor), GetParam().Prunable);
}

// Both value limits, 1e-6 and 1e15, are included. Tolerance may be 0 but must stay below 1.
// Comparisons with NaN are false, so a check that only rejected values outside the limits would
// let it through.
const PrunableCase PrunableCases[] = {
    {"StockResistor", {4700, 0.01, true}, true},
    {"SmallestValue", {1e-6, 0.01, true}, true},
    {"LargestValue", {1e15, 0.01, true}, true},
    {"HighestTolerance", {1000, 0.99, true}, true},
    {"NoTolerance", {1000, 0, true}, true},
    {"Zero", {0, 0.01, true}, false},
    {"Negative", {-1000, 0.01, true}, false},
    {"BelowSmallest", {0.9e-6, 0.01, true}, false},
    {"AboveLargest", {1.1e15, 0.01, true}, false},
    {"FullTolerance", {1000, 1.0, true}, false},
    {"NegativeTolerance", {1000, -0.01, true}, false},
    {"NotANumber", {std::numeric_limits<double>::quiet_NaN(), 0.01, true}, false},
    {"NotValid", {1000, 0.01, false}, false},
};

INSTANTIATE_TEST_SUITE_P(Resistors, PrunableResistor, ::testing::ValuesIn(PrunableCases), testing::ByRowName());

TEST(PlanSearch, LooksAtTheFixedResistorsTheArrangementUses)
{
    const std::vector<TResistor> entries = {{1000, 0.01, true}, {2200, 0.05, true}};
    SearchSlots slots;
    slots[2].IsFixed = true;
    // Zero ohms cannot be pruned. R2 never uses the third slot and stays fast, while R3SP does use
    // it and has to give up the fast path.
    slots[2].FixedResistor = {0, 0, true};
    EXPECT_TRUE(PlanSearch(ArrangementKind::R2, entries, slots, true).Fast);
    EXPECT_FALSE(PlanSearch(ArrangementKind::R3SP, entries, slots, true).Fast);
    // The zero resistor is still stored in the slot, but it no longer counts once the slot is
    // free.
    slots[2].IsFixed = false;
    EXPECT_TRUE(PlanSearch(ArrangementKind::R3SP, entries, slots, true).Fast);
}

TEST(PlanSearch, NeedsOnePrunableEntry)
{
    // One usable entry is enough: 1000 passes although -2200 does not. In the next check neither 0
    // nor -2200 can be pruned, so nothing is left for the fast path.
    EXPECT_TRUE(PlanSearch(ArrangementKind::R2P, std::vector<TResistor>{{1000, 0.01, true}, {-2200, 0.05, true}}, {}, true).Fast);
    EXPECT_FALSE(PlanSearch(ArrangementKind::R2P, std::vector<TResistor>{{0, 0.01, true}, {-2200, 0.05, true}}, {}, true).Fast);
}

TEST(PlanSearch, TakesTheLiteralPathWhenNotAllowedOrWithNothingToWalk)
{
    const std::vector<TResistor> entries = {{1000, 0.01, true}};
    SearchSlots slots;
    EXPECT_FALSE(PlanSearch(ArrangementKind::R2, entries, slots, false).Fast);
    EXPECT_FALSE(PlanSearch(ArrangementKind::R2, {}, slots, true).Fast);
    // The third slot stays free, yet the plan's Free list must be empty because R2 uses only the
    // first two.
    slots[0].IsFixed = slots[1].IsFixed = true;
    slots[0].FixedResistor = slots[1].FixedResistor = {1000, 0.01, true};
    const SearchPlan plan = PlanSearch(ArrangementKind::R2, entries, slots, true);
    EXPECT_FALSE(plan.Fast);
    EXPECT_TRUE(plan.Free.empty());
}

}  // namespace
}  // namespace zarvell
