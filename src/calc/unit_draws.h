#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "calc/yield_settings.h"

namespace zarvell {

// Builds drawn per combination: the 95 % confidence interval of a sampled yield p is
// about ±1.96 √(p (1 − p) / 20 000), at most ±0.7 points (at 50 %) and ±0.07 points at 99.7 %.
inline constexpr std::size_t YieldDrawCount = 20000;

// One build with every spread as a share of its half-width, -1 to 1: each part's
// tolerance, each part's drift (always uniform), and a feedback divider's reference
// voltage and current within their windows.
struct UnitDraw {
    std::array<double, 3> Tol{};
    std::array<double, 3> Drift{};
    double Vref = 0.0;
    double Iref = 0.0;
};

// Which spreads a combination has, as bits: 2n for part n's tolerance, 2n + 1 for its
// drift, 6 for the reference voltage and 7 for the reference current.
using SpreadMask = unsigned;
inline constexpr SpreadMask ReferenceVoltageSpread = 1u << 6, ReferenceCurrentSpread = 1u << 7;

// The spreads in a mask, in bit order, up to which the draws are grouped by the side of the
// middle each of them lies on; beyond it, in one group.
inline constexpr int MostGroupedSpreads = 4;

// The draws in groups, one per combination of sides of the spreads in a mask (bit k of a
// group's number set where the k-th spread is below the middle), each group ordered by its
// draws' furthest spread from the middle (the largest share in magnitude), furthest first.
struct DrawGroups {
    std::vector<std::uint32_t> Order;
    std::vector<double> Reach;
    // Where each group begins in Order, and its end after the last.
    std::vector<std::size_t> Starts;
};

// The same YieldDrawCount draws for every combination and every run, from a fixed seed,
// worked out with plain IEEE arithmetic only, so that every build of Zarvell gives the same
// yields. Expects a distribution other than Off.
[[nodiscard]] std::span<const UnitDraw> UnitDraws(YieldDistribution distribution);

// The share of the draw's spread that a mask's bit stands for.
[[nodiscard]] double& SpreadShare(UnitDraw& draw, unsigned bit);

// The draws of UnitDraws grouped for the spreads in mask, worked out once for each.
[[nodiscard]] const DrawGroups& GroupedUnitDraws(YieldDistribution distribution, SpreadMask mask);

}  // namespace zarvell
