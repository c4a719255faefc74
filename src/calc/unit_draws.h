#pragma once

#include <array>
#include <cstddef>
#include <span>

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

// The same YieldDrawCount draws for every combination and every run, from a fixed seed,
// worked out with plain IEEE arithmetic only, so that every build of Zarvell gives the same
// yields. Expects a distribution other than Off.
[[nodiscard]] std::span<const UnitDraw> UnitDraws(YieldDistribution distribution);

}  // namespace zarvell
