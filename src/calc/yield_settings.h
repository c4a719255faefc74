#pragma once

namespace zarvell {

// How each part's value spreads about its nominal in a build: off (the worst case only),
// normal with the tolerance at three standard deviations and nothing beyond it (its maker
// rejects what lies outside), or anywhere within the tolerance alike.
enum class YieldDistribution { Off, Normal, Uniform };

// What a search is asked beside the worst case, as the Yield group holds it: whether the
// records carry each combination's yield, whether parts spread uniformly (normally if
// not), the share of builds in per cent that lets a combination whose worst case fails be
// listed too (0: none), and whether only the loosest tolerances of each combination of
// values are listed.
struct YieldSettings {
    bool Estimate = false;
    bool Uniform = false;
    double MinPercent = 0.0;
    bool Loosest = false;
};

// A minimum yield asks for the yield whether or not Estimate is set.
[[nodiscard]] constexpr YieldDistribution DistributionOf(const YieldSettings& yield)
{
    if (!yield.Estimate && !(yield.MinPercent > 0.0))
        return YieldDistribution::Off;
    return yield.Uniform ? YieldDistribution::Uniform : YieldDistribution::Normal;
}

[[nodiscard]] constexpr bool EstimatesYield(const YieldSettings& yield)
{
    return DistributionOf(yield) != YieldDistribution::Off;
}

[[nodiscard]] constexpr bool AcceptsByYield(const YieldSettings& yield) { return yield.MinPercent > 0.0; }

}  // namespace zarvell
