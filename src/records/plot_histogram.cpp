/*
 * Counts figures into equal bins of the plot's scale, then divides by the fullest count.
 */
#include "records/plot_histogram.h"

#include <algorithm>
#include <cmath>

namespace zarvell {

std::vector<double> PlotHistogram(std::span<const double> figures, const PlotScale& scale, int bins)
{
    std::vector<double> shares(static_cast<std::size_t>(std::max(bins, 0)), 0.0);
    const double width = scale.High - scale.Low;
    if (shares.empty() || !(width > 0.0))
        return shares;
    for (const double figure : figures) {
        if (std::isnan(figure))
            continue;
        const double at = std::floor((figure - scale.Low) / width * bins);
        // The clamp comes before the cast, since a negative or infinite double has no valid index:
        // on 0 to 10 with 5 bins, 10 gives 5 and counts in bin 4.
        shares[static_cast<std::size_t>(std::clamp(at, 0.0, bins - 1.0))] += 1.0;
    }
    const double fullest = *std::max_element(shares.begin(), shares.end());
    if (fullest > 0.0)
        for (double& share : shares)
            share /= fullest;
    return shares;
}

}  // namespace zarvell
