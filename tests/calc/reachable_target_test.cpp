/*
 * Tests which targets any resistor combination could meet at all. Each function under test returns
 * a reason when the target cannot be met and nothing when it can, and a table of named cases
 * drives each one. A last test reads the wording of the reasons.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "calc/reachable_target.h"
#include "support/row_names.h"

namespace zarvell {
namespace {

struct TargetCase {
    const char* Name;
    double Target;
    bool Reachable;
};

class ReachableRatio : public ::testing::TestWithParam<TargetCase> {};

TEST_P(ReachableRatio, IsReachableOnlyBetweenZeroAndOne)
{
    // The function hands back a reason only for an unreachable target, hence the negation.
    EXPECT_EQ(!UnreachableRatio(GetParam().Target).has_value(), GetParam().Reachable);
}

// Both bounds are excluded: 0 and 1 fail, 1e-9 and 0.999999 pass. NaN compares false with
// everything, so a bare "outside the range" check would miss it.
INSTANTIATE_TEST_SUITE_P(Ratios, ReachableRatio,
                         ::testing::Values(TargetCase{"one half", 0.5, true}, TargetCase{"just above zero", 1e-9, true},
                                           TargetCase{"just below one", 0.999999, true}, TargetCase{"zero", 0.0, false},
                                           TargetCase{"one", 1.0, false}, TargetCase{"one and a half", 1.5, false},
                                           TargetCase{"minus a half", -0.5, false},
                                           TargetCase{"not a number", std::numeric_limits<double>::quiet_NaN(), false}),
                         testing::ByRowName());

class ReachableValue : public ::testing::TestWithParam<TargetCase> {};

TEST_P(ReachableValue, IsReachableOnlyAboveZero)
{
    EXPECT_EQ(!UnreachableValue(GetParam().Target).has_value(), GetParam().Reachable);
}

INSTANTIATE_TEST_SUITE_P(Values, ReachableValue,
                         ::testing::Values(TargetCase{"4k7", 4700.0, true}, TargetCase{"half an ohm", 0.5, true},
                                           TargetCase{"zero", 0.0, false}, TargetCase{"minus five ohms", -5.0, false},
                                           TargetCase{"not a number", std::numeric_limits<double>::quiet_NaN(), false}),
                         testing::ByRowName());

TEST(UnreachableTarget, SaysWhyWithoutAdvisingAWiderTolerance)
{
    for (const auto& reason : {UnreachableRatio(1.5), UnreachableValue(-5.0)}) {
        // Fatal, because the next check dereferences the optional.
        ASSERT_TRUE(reason.has_value());
        EXPECT_EQ(reason->find("tolerance"), std::string::npos) << *reason;
    }
}

}  // namespace
}  // namespace zarvell
