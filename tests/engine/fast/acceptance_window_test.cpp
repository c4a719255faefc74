#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "engine/fast/acceptance_window.h"
#include "engine/range_problem.h"
#include "support/row_names.h"

namespace zarvell {
namespace {

using TRange = testing::TRangeProblem::TRange;

// Tolerances that differ in the last few places are where rounding is most likely to
// carry a combination's tolerance past both of its members'.
TEST(PrunedArmTolerances, HoldTheComputedToleranceOfEveryCombination)
{
    std::mt19937_64 rng(99);
    std::uniform_real_distribution<double> exponent(-6, 15), tolerance(0, 0.5);
    std::uniform_int_distribution<int> ulps(-3, 3);
    for (int i = 0; i < 200000; ++i) {
        const double t = tolerance(rng);
        std::vector<TResistor> entries = {{std::pow(10.0, exponent(rng)), t, true},
                                          {std::pow(10.0, exponent(rng)), t + ulps(rng) * 0x1p-54, true},
                                          {std::pow(10.0, exponent(rng)), t + ulps(rng) * 0x1p-52, true}};
        TSearchSlots slots;
        const TPrunePlan plan = PlanPruning(TArrangement::R3P, slots);
        const TTolRange range = PrunedArmTolerances(plan, slots, entries);
        for (const TResistor& r : {CombineSeries(entries[0], entries[1]), CombineParallel(entries[1], entries[2]),
                                   CombineParallel(CombineParallel(entries[0], entries[1]), entries[2])}) {
            ASSERT_GE(r.Tol, range.Low);
            ASSERT_LE(r.Tol, range.High);
        }
    }
}

TEST(PrunedArmTolerances, IncludeFixedMembersOfTheArm)
{
    const std::vector<TResistor> entries = {{100, 0.01, true}, {200, 0.02, true}};
    TSearchSlots slots;
    slots.R2Fixed = true;
    slots.FixedR2 = {300, 0.1, true};
    slots.R3Fixed = true;
    slots.FixedR3 = {300, 0.0, true};
    const TTolRange range = PrunedArmTolerances(PlanPruning(TArrangement::R2S, slots), slots, entries);
    EXPECT_NEAR(range.Low, 0.01, 1e-12);
    EXPECT_NEAR(range.High, 0.1, 1e-12);
}

// Fails its one test when the arm's tolerance passes a limit.
class TToleranceProblem : public testing::TRangeProblem {
public:
    explicit TToleranceProblem(double limit) : TRangeProblem(TArrangement::R2P, {0, 1}, {0, 1}), limit_(limit) {}
    TFailedTests FailedTests(TArmSide, const TResistor& arm, const TResistor&) const override
    {
        return arm.Tol > limit_ ? 1u : 0u;
    }

private:
    double limit_;
};

TEST(RelaxedTests, FailOnlyWhatFailsAtBothEndsOfTheToleranceRange)
{
    const TToleranceProblem problem(0.05);
    EXPECT_EQ(TRelaxedTests(problem, TArmSide::Whole, {}, {0.01, 0.1}).At(1000), 0u);
    EXPECT_EQ(TRelaxedTests(problem, TArmSide::Whole, {}, {0.06, 0.1}).At(1000), 1u);
}

TEST(RelaxedTests, SortTestsByTheEndOfTheArmValuesTheyFailAt)
{
    const testing::TRangeProblem problem(TArrangement::R2, TRange{10, 20}, TRange{1, 1e30});
    const TRelaxedTests tests(problem, TArmSide::Top, {5, 0, true}, {0, 0});
    EXPECT_EQ(tests.Rising(), 1u);
    EXPECT_EQ(tests.Falling(), 2u);
    EXPECT_FALSE(tests.Impossible());
    EXPECT_EQ(tests.At(15), 0u);
}

TEST(RelaxedTests, AreImpossibleWhenTheOtherArmFails)
{
    const testing::TRangeProblem problem(TArrangement::R2, TRange{10, 20}, TRange{100, 200});
    EXPECT_TRUE(TRelaxedTests(problem, TArmSide::Top, {5, 0, true}, {0, 0}).Impossible());
    EXPECT_FALSE(TRelaxedTests(problem, TArmSide::Top, {150, 0, true}, {0, 0}).Impossible());
}

using testing::PrintTo;

constexpr double Infinity = std::numeric_limits<double>::infinity();

struct TWindowCase {
    const char* Name;
    double Low, High;  // the passing range of the combined value
    double ExpectedLow, ExpectedHigh;
};

class ArmWindowEdges : public ::testing::TestWithParam<TWindowCase> {};

TEST_P(ArmWindowEdges, AreTheExactValuesWhereTheTestsChange)
{
    const TWindowCase& c = GetParam();
    const testing::TRangeProblem problem(TArrangement::R2P, {c.Low, c.High}, {0, 0});
    const TArmWindow window = ArmWindow(TRelaxedTests(problem, TArmSide::Whole, {}, {0.01, 0.02}));
    EXPECT_EQ(window.Low, c.ExpectedLow);
    EXPECT_EQ(window.High, c.ExpectedHigh);
}

const TWindowCase WindowCases[] = {
    {"Inside", 1234.5, 6789.25, 1234.5, 6789.25},
    {"SingleValue", 0.1, 0.1, 0.1, 0.1},
    {"NextDoubles", 1.0, std::nextafter(1.0, 2.0), 1.0, std::nextafter(1.0, 2.0)},
    {"NoLowerBoundWithinArmValues", 1e-9, 500, -Infinity, 500},
    {"NoUpperBoundWithinArmValues", 500, 1e20, 500, Infinity},
    {"Unbounded", -1, 1e300, -Infinity, Infinity},
};

INSTANTIATE_TEST_SUITE_P(Ranges, ArmWindowEdges, ::testing::ValuesIn(WindowCases), testing::ByRowName());

TEST(ArmWindow, IsEmptyForAReversedRange)
{
    const testing::TRangeProblem problem(TArrangement::R2P, {600, 500}, {0, 0});
    EXPECT_TRUE(ArmWindow(TRelaxedTests(problem, TArmSide::Whole, {}, {0, 0})).Empty());
}

TEST(ArmWindow, IsEmptyWhenTheOtherArmFails)
{
    const testing::TRangeProblem problem(TArrangement::R3SP, {100, 200}, {10, 20});
    EXPECT_TRUE(ArmWindow(TRelaxedTests(problem, TArmSide::Bottom, {50, 0, true}, {0, 0})).Empty());
    EXPECT_FALSE(ArmWindow(TRelaxedTests(problem, TArmSide::Bottom, {150, 0, true}, {0, 0})).Empty());
}

}  // namespace
}  // namespace zarvell
