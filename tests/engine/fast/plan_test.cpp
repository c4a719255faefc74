#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/fast/plan.h"
#include "support/row_names.h"

namespace zarvell {
namespace {

using testing::PrintTo;

struct TPlanCase {
    const char* Name;
    TArrangement Arrangement;
    bool R1Fixed, R2Fixed, R3Fixed;
    int Pruned;
    TArmSide Side;
    TArmForm Form;
    std::vector<int> Outer;
    std::vector<int> OtherArmFree;
};

class PruneSlot : public ::testing::TestWithParam<TPlanCase> {};

TEST_P(PruneSlot, IsTheInnermostFreeSlotWithItsArm)
{
    const TPlanCase& c = GetParam();
    TSearchSlots slots;
    slots.R1Fixed = c.R1Fixed;
    slots.R2Fixed = c.R2Fixed;
    slots.R3Fixed = c.R3Fixed;
    const TPrunePlan plan = PlanPruning(c.Arrangement, slots);
    EXPECT_EQ(plan.Pruned, c.Pruned);
    EXPECT_EQ(plan.Arm.Side, c.Side);
    EXPECT_EQ(plan.Arm.Form, c.Form);
    EXPECT_EQ(plan.Outer, c.Outer);
    EXPECT_EQ(plan.OtherArmFree, c.OtherArmFree);
}

constexpr TArmSide Top = TArmSide::Top, Bottom = TArmSide::Bottom, Whole = TArmSide::Whole;
using enum TArmForm;

const TPlanCase PlanCases[] = {
    {"TwoFreeResistors", TArrangement::R2, false, false, false, 1, Bottom, Single, {0}, {0}},
    {"TwoResistorsBottomFixed", TArrangement::R2, false, true, false, 0, Top, Single, {}, {}},
    {"TwoResistorsIgnoreTheThirdRow", TArrangement::R2, false, false, true, 1, Bottom, Single, {0}, {0}},
    {"BottomParallelAllFree", TArrangement::R3SP, false, false, false, 2, Bottom, Parallel, {0, 1}, {0}},
    {"BottomParallelR3Fixed", TArrangement::R3SP, false, false, true, 1, Bottom, Parallel, {0}, {0}},
    {"BottomParallelOnlyR1Free", TArrangement::R3SP, false, true, true, 0, Top, Single, {}, {}},
    {"TopParallelAllFree", TArrangement::R3PS, false, false, false, 2, Top, Parallel, {0, 1}, {1}},
    {"TopParallelR3Fixed", TArrangement::R3PS, false, false, true, 1, Bottom, Single, {0}, {0}},
    {"TopSeriesAllFree", TArrangement::R3_2SS, false, false, false, 2, Bottom, Single, {0, 1}, {0, 1}},
    {"TopSeriesR3Fixed", TArrangement::R3_2SS, false, false, true, 1, Top, Series, {0}, {}},
    {"TopSeriesR2Fixed", TArrangement::R3_2SS, false, true, false, 2, Bottom, Single, {0}, {0}},
    {"BottomSeriesR1Fixed", TArrangement::R3S2S, true, false, false, 2, Bottom, Series, {1}, {}},
    {"ValuePairAllFree", TArrangement::R2P, false, false, false, 1, Whole, Parallel, {0}, {}},
    {"ValueSeriesR2Fixed", TArrangement::R2S, false, true, false, 0, Whole, Series, {}, {}},
    {"ValueThreeParallelR3Fixed", TArrangement::R3P, false, false, true, 1, Whole, ThreeParallel, {0}, {}},
};

INSTANTIATE_TEST_SUITE_P(Arrangements, PruneSlot, ::testing::ValuesIn(PlanCases), testing::ByRowName());

using testing::PrintTo;

struct TPrunableCase {
    const char* Name;
    TResistor Resistor;
    bool Prunable;
};

class PrunableResistor : public ::testing::TestWithParam<TPrunableCase> {};

TEST_P(PrunableResistor, HasAValueAndToleranceThePruningCanHandle)
{
    EXPECT_EQ(IsPrunable(GetParam().Resistor), GetParam().Prunable);
}

const TPrunableCase PrunableCases[] = {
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

TEST(CanPrune, LooksAtTheFixedResistorsTheArrangementUses)
{
    const std::vector<TResistor> entries = {{1000, 0.01, true}, {2200, 0.05, true}};
    TSearchSlots slots;
    slots.R3Fixed = true;
    slots.FixedR3 = {0, 0, true};
    EXPECT_TRUE(CanPrune(TArrangement::R2, entries, slots));
    EXPECT_FALSE(CanPrune(TArrangement::R3SP, entries, slots));
    slots.R3Fixed = false;
    EXPECT_TRUE(CanPrune(TArrangement::R3SP, entries, slots));
}

TEST(CanPrune, NeedsOnePrunableEntry)
{
    EXPECT_TRUE(CanPrune(TArrangement::R2P, std::vector<TResistor>{{1000, 0.01, true}, {-2200, 0.05, true}}, {}));
    EXPECT_FALSE(CanPrune(TArrangement::R2P, std::vector<TResistor>{{0, 0.01, true}, {-2200, 0.05, true}}, {}));
}

}  // namespace
}  // namespace zarvell
