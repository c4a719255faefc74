/*
 * Rebuilds the drawn combination from a finished record and passes it, with the stored model, to
 * the yield and figure calculations. Both results start from the same rebuilt parts, so they
 * describe the same builds.
 */
#include "calc/record_builds.h"

#include <cmath>

namespace zarvell {

RecordBuilds::RecordBuilds(std::shared_ptr<const BuildModel> model, const CalculatorInputs& inputs)
    : model_(std::move(model)), drift_(inputs.Checks.Drift), distribution_(DistributionOf(inputs.Yield))
{
}

// The parts as the search drew them: the list's tolerance and what the drift adds to it,
// worked out as the search widens it.
DrawnCombination RecordBuilds::CombinationOf(const ResultRecord& record) const
{
    DrawnCombination combination{record.Arrangement, {}};
    const bool drifts = Drifts(drift_);
    for (std::size_t n = 0; n < combination.Parts.size(); ++n) {
        const TResistor& part = record.Parts[n];
        const double searched = drifts ? WidenedTolerance(part.Tol, drift_, 1.0) : part.Tol;
        // The list's tolerance and the drift's share are kept apart: 1% widened to 1.5% is stored
        // as 0.01 and 0.005. Without drift the share is exactly 0.
        combination.Parts[n] = {part.Value, part.Tol, searched - part.Tol};
    }
    return combination;
}

double RecordBuilds::YieldOf(const ResultRecord& record) const
{
    if (distribution_ == YieldDistribution::Off)
        return NoFigure;
    // The qualifier is needed because this method hides the free function of the same name.
    return zarvell::YieldOf(CombinationOf(record), *model_, distribution_).Percent;
}

std::vector<double> RecordBuilds::FiguresOf(const ResultRecord& record) const
{
    const YieldDistribution distribution =
        distribution_ == YieldDistribution::Off ? YieldDistribution::Normal : distribution_;
    return BuildFigures(CombinationOf(record), *model_, distribution);
}

void FillYields(const RecordBuilds* builds, std::span<ResultRecord> records)
{
    if (builds == nullptr || builds->Distribution() == YieldDistribution::Off)
        return;
    // NaN marks a yield not yet worked out, so figures already present are kept and a second call
    // does not recompute them.
    for (ResultRecord& record : records)
        if (std::isnan(record.YieldPercent))
            record.YieldPercent = builds->YieldOf(record);
}

}  // namespace zarvell
