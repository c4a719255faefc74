/*
 * Checks the interval of arm values that ArmWindow derives from a problem's relaxed tests. A range
 * problem supplies the passing limits, the relaxed tests add the arm's side, the other arm and a
 * tolerance range, and the resulting window is compared with known edges or checked for emptiness.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/arm_window.h"
#include "engine/range_problem.h"
#include "support/row_names.h"

namespace zarvell {
namespace {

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
    // Compared exactly, because an edge off by one double would admit or drop a candidate sitting
    // right on the limit.
    EXPECT_EQ(window.Low, c.ExpectedLow);
    EXPECT_EQ(window.High, c.ExpectedHigh);
}

// A limit beyond the arm values considered becomes infinite: 1e-9 as a lower limit excludes
// nothing, nor does 1e20 as an upper one.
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
    // No value is both at least 600 and at most 500.
    const testing::TRangeProblem problem(TArrangement::R2P, {600, 500}, {0, 0});
    EXPECT_TRUE(ArmWindow(TRelaxedTests(problem, TArmSide::Whole, {}, {0, 0})).Empty());
}

TEST(ArmWindow, IsEmptyWhenTheOtherArmFails)
{
    const testing::TRangeProblem problem(TArrangement::R3SP, {100, 200}, {10, 20});
    // The other arm's 50 misses 100 to 200, so no value of the pruned arm can help; 150 lies
    // inside and leaves a window.
    EXPECT_TRUE(ArmWindow(TRelaxedTests(problem, TArmSide::Bottom, {50, 0, true}, {0, 0})).Empty());
    EXPECT_FALSE(ArmWindow(TRelaxedTests(problem, TArmSide::Bottom, {150, 0, true}, {0, 0})).Empty());
}

}  // namespace
}  // namespace zarvell
