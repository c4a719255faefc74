#pragma once

#include <span>

#include "engine/fast/plan.h"
#include "engine/search_problem.h"

namespace zarvell {

// The values every arm built from prunable entries lies between (a third of the smallest
// entry to twice the largest, with room to spare).
inline constexpr double MinArmValue = 1e-7;
inline constexpr double MaxArmValue = 1e16;

// The tolerances the pruned arm can have when built from prunable resistors: from its
// members' lowest to their highest, widened far beyond the rounding of the combination
// rules (a few units in the last place). Expects at least one prunable entry.
struct TolRange {
    double Low = 0.0;
    double High = 0.0;
};

[[nodiscard]] TolRange PrunedArmTolerances(const PrunePlan& plan, std::span<const TResistor> entries);

// The calculator's tests with the other arm held and the pruned arm known only by its
// value: a test fails only if it fails at both ends of the tolerance range. A test that
// passes at the arm's real tolerance passes at one of the ends, because its outcome
// changes at most once as the tolerance grows; so no passing combination is lost.
class RelaxedTests {
public:
    RelaxedTests(const SearchProblem& problem, ArmSide side, const TResistor& other, TolRange tolerances);

    [[nodiscard]] FailedTestBits At(double armValue) const;

    // Each test changes its outcome at most once as the arm value grows, so, judged at
    // both ends of the arm values: Rising tests fail below some value and pass above it,
    // Falling tests the other way round; Impossible when a test fails at both ends.
    [[nodiscard]] FailedTestBits Rising() const { return rising_; }
    [[nodiscard]] FailedTestBits Falling() const { return falling_; }
    [[nodiscard]] bool Impossible() const { return impossible_; }

private:
    const SearchProblem& problem_;
    ArmSide side_;
    TResistor other_;
    TolRange tolerances_;
    FailedTestBits rising_ = 0;
    FailedTestBits falling_ = 0;
    bool impossible_ = false;
};

// The arm values that pass the relaxed tests: Low to High, inclusive. Low is -infinity
// when no test bounds the arm from below, High +infinity when none bounds it from above.
struct ArmValueWindow {
    double Low = 0.0;
    double High = 0.0;

    [[nodiscard]] bool Empty() const { return !(Low <= High); }
};

// Found by bisection over the doubles between MinArmValue and MaxArmValue: the window's
// edges are the exact values at which the relaxed tests change their outcome.
[[nodiscard]] ArmValueWindow ArmWindow(const RelaxedTests& tests);

}  // namespace zarvell
