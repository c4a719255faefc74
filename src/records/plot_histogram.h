#pragma once

#include <span>
#include <vector>

#include "records/plot_figures.h"

namespace zarvell {

// How the figures of a row's drawn builds spread along the plot's scale: the scale cut into
// `bins` equal bins, each with its share of the builds relative to the fullest bin (0 to 1).
// A figure beyond the scale counts in the bin at its end; a figure that is no number counts
// in none.
[[nodiscard]] std::vector<double> PlotHistogram(std::span<const double> figures, const PlotScale& scale, int bins);

}  // namespace zarvell
