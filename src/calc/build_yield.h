#pragma once

#include <array>
#include <vector>

#include "calc/build_model.h"
#include "calc/temperature_drift.h"
#include "calc/yield_settings.h"

namespace zarvell {

// A part as a build draws it: its nominal value, its maker's tolerance and the drift's
// spread on top of it, as fractions.
struct DrawnPart {
    double Value = 0.0;
    double Tol = 0.0;
    double Drift = 0.0;
};

struct DrawnCombination {
    ArrangementKind Arrangement = ArrangementKind::R2;
    std::array<DrawnPart, 3> Parts{};
};

// The combination in the slots, each part with the tolerance the list holds and what the
// drift added to it.
[[nodiscard]] DrawnCombination DrawnCombinationOf(ArrangementKind arrangement, const SearchSlots& slots,
                                                  const DriftedParts& parts);

// The share of builds in per cent that pass: exactly 100 where every corner of the spreads
// passes, otherwise counted over the fixed draws. Reached is false when the share was
// found unable to reach the percentage asked for, and the count stopped there.
struct YieldFigure {
    double Percent = 0.0;
    bool Reached = true;
};

[[nodiscard]] YieldFigure YieldOf(const DrawnCombination& combination, const BuildModel& model,
                                  YieldDistribution distribution, double neededPercent = 0.0);

// The figure of every drawn build, in draw order: the distribution a plot shows.
[[nodiscard]] std::vector<double> BuildFigures(const DrawnCombination& combination, const BuildModel& model,
                                               YieldDistribution distribution);

}  // namespace zarvell
