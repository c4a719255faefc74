#include "engine/fast/acceptance_window.h"

#include <algorithm>
#include <cstdint>
#include <cmath>
#include <limits>

#include "library/bit_cast.h"

namespace zarvell {
namespace {

// Relative and absolute slack: the computed tolerance of a combination is a weighted mean
// of its members' tolerances, off by at most some 1e-15 of it (or, for tolerances near
// the smallest doubles, by far less than 1e-300).
constexpr double RelativeSlack = 1e-12;
constexpr double AbsoluteSlack = 1e-300;

constexpr double Infinity = std::numeric_limits<double>::infinity();

// Positive doubles are ordered as their bit patterns, so bisecting the patterns walks the
// doubles in between one by one in the end.
template <class Passes>
double FirstPassing(double failing, double passing, const Passes& passes)
{
    std::uint64_t low = BitCast<std::uint64_t>(failing), high = BitCast<std::uint64_t>(passing);
    while (high - low > 1) {
        const std::uint64_t middle = low + (high - low) / 2;
        (passes(BitCast<double>(middle)) ? high : low) = middle;
    }
    return BitCast<double>(high);
}

template <class Passes>
double LastPassing(double passing, double failing, const Passes& passes)
{
    std::uint64_t low = BitCast<std::uint64_t>(passing), high = BitCast<std::uint64_t>(failing);
    while (high - low > 1) {
        const std::uint64_t middle = low + (high - low) / 2;
        (passes(BitCast<double>(middle)) ? low : high) = middle;
    }
    return BitCast<double>(low);
}

}  // namespace

TolRange PrunedArmTolerances(const PrunePlan& plan, std::span<const TResistor> entries)
{
    double low = HUGE_VAL, high = -HUGE_VAL;
    for (const TResistor& entry : entries) {
        if (!IsPrunable(entry))
            continue;
        low = entry.Tol < low ? entry.Tol : low;
        high = entry.Tol < high ? high : entry.Tol;
    }
    for (const TResistor& fixed : plan.ArmFixed) {
        low = std::min(low, fixed.Tol);
        high = std::max(high, fixed.Tol);
    }
    return {std::max(0.0, low * (1.0 - RelativeSlack) - AbsoluteSlack), high * (1.0 + RelativeSlack) + AbsoluteSlack};
}

RelaxedTests::RelaxedTests(const SearchProblem& problem, ArmSide side, const TResistor& other,
                             TolRange tolerances)
    : problem_(problem), side_(side), other_(other), tolerances_(tolerances)
{
    const FailedTestBits small = At(MinArmValue), large = At(MaxArmValue);
    rising_ = small & ~large;
    falling_ = large & ~small;
    impossible_ = (small & large) != 0;
}

FailedTestBits RelaxedTests::At(double armValue) const
{
    return problem_.FailedTests(side_, {armValue, tolerances_.Low, true}, other_) &
           problem_.FailedTests(side_, {armValue, tolerances_.High, true}, other_);
}

ArmValueWindow ArmWindow(const RelaxedTests& tests)
{
    if (tests.Impossible())
        return {Infinity, -Infinity};
    const auto aboveLow = [&](double x) { return (tests.At(x) & tests.Rising()) == 0; };
    const auto belowHigh = [&](double x) { return (tests.At(x) & tests.Falling()) == 0; };
    ArmValueWindow window{-Infinity, Infinity};
    if (tests.Rising() != 0)
        window.Low = FirstPassing(MinArmValue, MaxArmValue, aboveLow);
    if (tests.Falling() != 0)
        window.High = LastPassing(MinArmValue, MaxArmValue, belowHigh);
    return window;
}

}  // namespace zarvell
