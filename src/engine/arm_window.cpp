/*
 * Finds the range of arm values that passes the relaxed tests by bisecting each edge on its own,
 * rising tests for the low edge and falling tests for the high one.
 */
#include "engine/arm_window.h"

#include <bit>
#include <cstdint>
#include <limits>

namespace zarvell {
namespace {

constexpr double Infinity = std::numeric_limits<double>::infinity();

// Positive doubles are ordered as their bit patterns, so bisecting the patterns walks the
// doubles in between one by one in the end.
template <class Passes>
double FirstPassing(double failing, double passing, const Passes& passes)
{
    std::uint64_t low = std::bit_cast<std::uint64_t>(failing), high = std::bit_cast<std::uint64_t>(passing);
    // Low always fails and high passes. The two ends are taken on trust and not tested, so both
    // must be positive with failing below passing; if all between pass, the result is the double
    // just above failing.
    while (high - low > 1) {
        const std::uint64_t middle = low + (high - low) / 2;
        (passes(std::bit_cast<double>(middle)) ? high : low) = middle;
    }
    return std::bit_cast<double>(high);
}

template <class Passes>
double LastPassing(double passing, double failing, const Passes& passes)
{
    std::uint64_t low = std::bit_cast<std::uint64_t>(passing), high = std::bit_cast<std::uint64_t>(failing);
    while (high - low > 1) {
        const std::uint64_t middle = low + (high - low) / 2;
        (passes(std::bit_cast<double>(middle)) ? low : high) = middle;
    }
    return std::bit_cast<double>(low);
}

}  // namespace

TArmWindow ArmWindow(const TRelaxedTests& tests)
{
    // Low above High makes Empty() true.
    if (tests.Impossible())
        return {Infinity, -Infinity};
    // Masking keeps a failed falling test from moving the low edge.
    const auto aboveLow = [&](double x) { return (tests.At(x) & tests.Rising()) == 0; };
    const auto belowHigh = [&](double x) { return (tests.At(x) & tests.Falling()) == 0; };
    TArmWindow window{-Infinity, Infinity};
    if (tests.Rising() != 0)
        window.Low = FirstPassing(MinArmValue, MaxArmValue, aboveLow);
    if (tests.Falling() != 0)
        window.High = LastPassing(MinArmValue, MaxArmValue, belowHigh);
    return window;
}

}  // namespace zarvell
