/*
 * Produces a repeatable table of random builds and indexes it by which spreads a combination has.
 * A seeded generator feeds uniform or truncated normal shares into the draws, which are made once
 * per distribution on first use. GroupedUnitDraws then sorts them for a mask into groups by sign
 * pattern and keeps that result too. The order in which numbers are taken from the generator is
 * part of the result: changing it changes the draws.
 */
#include "calc/unit_draws.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <mutex>
#include <vector>

namespace zarvell {
namespace {

// SplitMix64: a small generator whose sequence is fixed by its seed on every platform.
class DrawSequence {
public:
    explicit DrawSequence(std::uint64_t seed) : state_(seed) {}

    // Uniform on [0, 1), 53 bits.
    double Next()
    {
        state_ += 0x9E3779B97F4A7C15u;
        std::uint64_t z = state_;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
        z ^= z >> 31;
        // The top 53 bits fill a double's mantissa exactly, so the largest result is 1 - 2^-53 and
        // 1 is never reached.
        return static_cast<double>(z >> 11) * 0x1p-53;
    }

    // Uniform on [-1, 1).
    double Signed() { return 2.0 * Next() - 1.0; }

private:
    std::uint64_t state_;
};

// The natural logarithm of x > 0 from + − × ÷ and frexp alone, so that it is the same on
// every C library: x = m · 2^e with m in [√½, √2), and ln m = 2 atanh s, s = (m − 1)/(m + 1).
double PortableLog(double x)
{
    constexpr double Ln2 = 0.69314718055994530942;
    constexpr double HalfSqrt2 = 0.70710678118654752440;
    int exponent = 0;
    double m = std::frexp(x, &exponent);
    // frexp gives m in [0.5, 1). For x = 0.6 this step makes m = 1.2 and exponent -1, so s is
    // about 0.0909 and the result 0.1823 - 0.6931 = -0.5108.
    if (m < HalfSqrt2) {
        m *= 2.0;
        --exponent;
    }
    const double s = (m - 1.0) / (m + 1.0), s2 = s * s;
    double term = s, sum = 0.0;
    // With m near 1, |s| stays below 0.172, so a term shrinks at least 33-fold per step and the
    // sixteen terms reach double precision.
    for (int k = 1; k <= 31; k += 2) {
        sum += term / k;
        term *= s2;
    }
    return 2.0 * sum + exponent * Ln2;
}

// A standard normal figure by Marsaglia's polar method, drawn again until it lies within
// three standard deviations, and scaled so that those are ±1.
double TruncatedNormal(DrawSequence& sequence)
{
    for (;;) {
        const double u = sequence.Signed(), v = sequence.Signed();
        const double s = u * u + v * v;
        // Zero would divide by zero and has no logarithm; from 1 upwards the point lies outside
        // the unit circle that the method needs.
        if (s >= 1.0 || s == 0.0)
            continue;
        const double z = u * std::sqrt(-2.0 * PortableLog(s) / s);
        if (z >= -3.0 && z <= 3.0)
            return z / 3.0;
    }
}

std::vector<UnitDraw> MakeDraws(YieldDistribution distribution)
{
    constexpr std::uint64_t Seed = 0x5A4152564C4C;
    DrawSequence sequence(Seed);
    const auto spread = [&] {
        return distribution == YieldDistribution::Normal ? TruncatedNormal(sequence) : sequence.Signed();
    };
    std::vector<UnitDraw> draws(YieldDrawCount);
    for (UnitDraw& draw : draws) {
        for (double& tol : draw.Tol)
            tol = spread();
        for (double& drift : draw.Drift)
            drift = sequence.Signed();
        draw.Vref = spread();
        draw.Iref = spread();
    }
    return draws;
}

struct Placed {
    std::size_t Group;
    double Reach;
    std::uint32_t Index;
};

// Takes the draw by value because SpreadShare returns a mutable reference. k counts the set bits
// passed, so group numbers have no gaps: for bits 0, 2 and 6 with shares 0.2, -0.9 and -0.3, Group
// is 2 + 4 = 6 and Reach 0.9.
Placed Place(UnitDraw draw, SpreadMask mask, std::uint32_t index)
{
    const bool sided = std::popcount(mask) <= MostGroupedSpreads;
    Placed placed{0, 0.0, index};
    int k = 0;
    for (unsigned bit = 0; mask >> bit != 0; ++bit) {
        if ((mask >> bit & 1u) == 0)
            continue;
        const double share = SpreadShare(draw, bit);
        placed.Reach = std::max(placed.Reach, std::abs(share));
        if (sided && share < 0.0)
            placed.Group |= std::size_t{1} << k;
        ++k;
    }
    return placed;
}

DrawGroups GroupDraws(std::span<const UnitDraw> draws, SpreadMask mask)
{
    std::vector<Placed> placed;
    placed.reserve(draws.size());
    for (std::size_t n = 0; n < draws.size(); ++n)
        placed.push_back(Place(draws[n], mask, static_cast<std::uint32_t>(n)));
    std::sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) {
        if (a.Group != b.Group)
            return a.Group < b.Group;
        // The index settles ties, so the order is total and the unstable sort gives the same
        // result on every library.
        return a.Reach != b.Reach ? a.Reach > b.Reach : a.Index < b.Index;
    });
    const int count = std::popcount(mask);
    const std::size_t groups = count <= MostGroupedSpreads ? std::size_t{1} << count : 1;
    DrawGroups result;
    // Counts go one place up, so that the running sum turns them into beginnings: groups of 3 and
    // 5 draws give 0, 3, 8.
    result.Starts.assign(groups + 1, 0);
    for (const Placed& each : placed)
        ++result.Starts[each.Group + 1];
    for (std::size_t g = 1; g <= groups; ++g)
        result.Starts[g] += result.Starts[g - 1];
    for (const Placed& each : placed) {
        result.Order.push_back(each.Index);
        result.Reach.push_back(each.Reach);
    }
    return result;
}

}  // namespace

std::span<const UnitDraw> UnitDraws(YieldDistribution distribution)
{
    if (distribution == YieldDistribution::Uniform) {
        static const std::vector<UnitDraw> Uniform = MakeDraws(YieldDistribution::Uniform);
        return Uniform;
    }
    static const std::vector<UnitDraw> Normal = MakeDraws(YieldDistribution::Normal);
    return Normal;
}

// Below 6, even bits are tolerances and odd ones drifts, so bit 3 is Drift[1].
double& SpreadShare(UnitDraw& draw, unsigned bit)
{
    if (bit < 6)
        return bit % 2 == 0 ? draw.Tol[bit / 2] : draw.Drift[bit / 2];
    return bit == 6 ? draw.Vref : draw.Iref;
}

const DrawGroups& GroupedUnitDraws(YieldDistribution distribution, SpreadMask mask)
{
    constexpr std::size_t Masks = 256;
    // A flag per slot lets threads asking for different masks work side by side, while those
    // asking for the same one wait for its single computation.
    static std::array<std::once_flag, 2 * Masks> once;
    static std::array<DrawGroups, 2 * Masks> groups;
    // Normal takes the lower 256 slots and Uniform the upper: mask 5 is slot 5 or 261.
    const std::size_t slot = (distribution == YieldDistribution::Uniform ? Masks : 0) + (mask % Masks);
    std::call_once(once[slot], [&] { groups[slot] = GroupDraws(UnitDraws(distribution), mask % Masks); });
    return groups[slot];
}

}  // namespace zarvell
