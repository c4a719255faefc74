/*
 * Checks the steps that turn a problem's limits into a window of acceptable arm values. First
 * comes the tolerance range that the pruned arm can have, then the relaxed tests evaluated over
 * that range, and finally the window where those tests pass. An error in an early step would
 * discard candidates that the full evaluation accepts, so the tolerance range must enclose
 * computed results, and a test counts as failed only if it fails at both ends.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "engine/fast/acceptance_window.h"
#include "engine/range_problem.h"
#include "engine/fast/plan_of.h"
#include "support/row_names.h"

namespace zarvell {
namespace {

using Range = testing::RangeProblem::Range;

// Tolerances that differ in the last few places are where rounding is most likely to
// carry a combination's tolerance past both of its members'.
TEST(PrunedArmTolerances, HoldTheComputedToleranceOfEveryCombination)
{
    std::mt19937_64 rng(99);
    std::uniform_real_distribution<double> exponent(-6, 15), tolerance(0, 0.5);
    std::uniform_int_distribution<int> ulps(-3, 3);
    for (int i = 0; i < 200000; ++i) {
        const double t = tolerance(rng);
        // The offsets are tiny steps around a shared t: for t from 0.25 to 0.5, adjacent doubles
        // are 2^-54 apart, so the second entry is at most three doubles away and the third at most
        // twelve.
        std::vector<TResistor> entries = {{std::pow(10.0, exponent(rng)), t, true},
                                          {std::pow(10.0, exponent(rng)), t + ulps(rng) * 0x1p-54, true},
                                          {std::pow(10.0, exponent(rng)), t + ulps(rng) * 0x1p-52, true}};
        SearchSlots slots;
        // All slots are left free in a three-way parallel arrangement.
        const PrunePlan plan = testing::PrunePlanOf(ArrangementKind::R3P, slots);
        const TolRange range = PrunedArmTolerances(plan, entries);
        // A series pair, a parallel pair and a nested triple are tried; the triple rounds twice
        // over, the second time on an already rounded tolerance.
        for (const TResistor& r : {CombineSeries(entries[0], entries[1]), CombineParallel(entries[1], entries[2]),
                                   CombineParallel(CombineParallel(entries[0], entries[1]), entries[2])}) {
            // There is no slack in these comparisons. In exact arithmetic a weighted mean stays
            // between its members, but the computed one may not, so the range itself has to leave
            // room for rounding.
            ASSERT_GE(r.Tol, range.Low);
            ASSERT_LE(r.Tol, range.High);
        }
    }
}

TEST(PrunedArmTolerances, IncludeFixedMembersOfTheArm)
{
    const std::vector<TResistor> entries = {{100, 0.01, true}, {200, 0.02, true}};
    SearchSlots slots;
    slots[1].IsFixed = true;
    slots[1].FixedResistor = {300, 0.1, true};
    slots[2].IsFixed = true;
    // The third slot is not part of an R2S arm. If it were counted, its zero tolerance would pull
    // the low end down to 0.
    slots[2].FixedResistor = {300, 0.0, true};
    const TolRange range = PrunedArmTolerances(testing::PrunePlanOf(ArrangementKind::R2S, slots), entries);
    // The low end comes from the entries and the high end from the fixed second slot. A small
    // margin is allowed because the range may be slightly wider than its members.
    EXPECT_NEAR(range.Low, 0.01, 1e-12);
    EXPECT_NEAR(range.High, 0.1, 1e-12);
}

// Fails its one test when the arm's tolerance passes a limit.
class ToleranceProblem : public testing::RangeProblem {
public:
    explicit ToleranceProblem(double limit) : RangeProblem(ArrangementKind::R2P, {0, 1}, {0, 1}), limit_(limit) {}
    FailedTestBits FailedTests(ArmSide, const TResistor& arm, const TResistor&) const override
    {
        // Looks only at the tolerance, so the arm value passed to At has no influence on the
        // result.
        return arm.Tol > limit_ ? 1u : 0u;
    }

private:
    double limit_;
};

TEST(RelaxedTests, FailOnlyWhatFailsAtBothEndsOfTheToleranceRange)
{
    const ToleranceProblem problem(0.05);
    // A limit of 0.05 is met at 0.01 but exceeded at 0.1, so some candidate might pass and no
    // failure is reported. From 0.06 to 0.1 both ends exceed it, which makes the failure certain.
    EXPECT_EQ(RelaxedTests(problem, ArmSide::Whole, {}, {0.01, 0.1}).At(1000), 0u);
    EXPECT_EQ(RelaxedTests(problem, ArmSide::Whole, {}, {0.06, 0.1}).At(1000), 1u);
}

TEST(RelaxedTests, SortTestsByTheEndOfTheArmValuesTheyFailAt)
{
    const testing::RangeProblem problem(ArrangementKind::R2, Range{10, 20}, Range{1, 1e30});
    // The other arm's 5 lies within 1 to 1e30, so only the limits 10 and 20 of the pruned arm
    // matter.
    const RelaxedTests tests(problem, ArmSide::Top, {5, 0, true}, {0, 0});
    // The pruned arm's two limits fail at opposite ends, so each mask holds one bit and neither
    // shares it with the other.
    EXPECT_EQ(tests.Rising(), 1u);
    EXPECT_EQ(tests.Falling(), 2u);
    EXPECT_FALSE(tests.Impossible());
    EXPECT_EQ(tests.At(15), 0u);
}

TEST(RelaxedTests, AreImpossibleWhenTheOtherArmFails)
{
    const testing::RangeProblem problem(ArrangementKind::R2, Range{10, 20}, Range{100, 200});
    // The other arm is held to the second range here: 5 misses 100 to 200 whatever the top arm is,
    // while 150 meets it.
    EXPECT_TRUE(RelaxedTests(problem, ArmSide::Top, {5, 0, true}, {0, 0}).Impossible());
    EXPECT_FALSE(RelaxedTests(problem, ArmSide::Top, {150, 0, true}, {0, 0}).Impossible());
}

using testing::PrintTo;

constexpr double Infinity = std::numeric_limits<double>::infinity();

struct WindowCase {
    const char* Name;
    double Low, High;  // the passing range of the combined value
    double ExpectedLow, ExpectedHigh;
};

class ArmWindowEdges : public ::testing::TestWithParam<WindowCase> {};

TEST_P(ArmWindowEdges, AreTheExactValuesWhereTheTestsChange)
{
    const WindowCase& c = GetParam();
    const testing::RangeProblem problem(ArrangementKind::R2P, {c.Low, c.High}, {0, 0});
    const ArmValueWindow window = ArmWindow(RelaxedTests(problem, ArmSide::Whole, {}, {0.01, 0.02}));
    // Equality is exact, as the NextDoubles row needs: its two edges are adjacent doubles.
    EXPECT_EQ(window.Low, c.ExpectedLow);
    EXPECT_EQ(window.High, c.ExpectedHigh);
}

// An infinite edge is expected where the limit lies outside the arm values considered, as with
// 1e-9 below or 1e20 above. A single passing value gives a window whose two edges coincide.
const WindowCase WindowCases[] = {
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
    const testing::RangeProblem problem(ArrangementKind::R2P, {600, 500}, {0, 0});
    // A lower limit above the upper one leaves no passing value, which has to give an empty window
    // and not a swapped one.
    EXPECT_TRUE(ArmWindow(RelaxedTests(problem, ArmSide::Whole, {}, {0, 0})).Empty());
}

TEST(ArmWindow, IsEmptyWhenTheOtherArmFails)
{
    const testing::RangeProblem problem(ArrangementKind::R3SP, {100, 200}, {10, 20});
    // Here the pruned arm is the bottom one, so 50 and 150 are top-arm values, judged against 100
    // to 200.
    EXPECT_TRUE(ArmWindow(RelaxedTests(problem, ArmSide::Bottom, {50, 0, true}, {0, 0})).Empty());
    EXPECT_FALSE(ArmWindow(RelaxedTests(problem, ArmSide::Bottom, {150, 0, true}, {0, 0})).Empty());
}

}  // namespace
}  // namespace zarvell
