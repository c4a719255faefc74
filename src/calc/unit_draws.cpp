#include "calc/unit_draws.h"

#include <cmath>
#include <cstdint>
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
    if (m < HalfSqrt2) {
        m *= 2.0;
        --exponent;
    }
    const double s = (m - 1.0) / (m + 1.0), s2 = s * s;
    double term = s, sum = 0.0;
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

}  // namespace

std::span<const UnitDraw> UnitDraws(YieldDistribution distribution)
{
    static const std::vector<UnitDraw> Normal = MakeDraws(YieldDistribution::Normal);
    static const std::vector<UnitDraw> Uniform = MakeDraws(YieldDistribution::Uniform);
    return distribution == YieldDistribution::Uniform ? Uniform : Normal;
}

}  // namespace zarvell
