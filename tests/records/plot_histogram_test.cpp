/*
 * Checks how figures are sorted into bins and scaled to the fullest bin.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "records/plot_histogram.h"

namespace zarvell {
namespace {

TEST(PlotHistogram, CountsEachFigureInItsBinRelativeToTheFullestAndTheFarOnesAtTheEnds)
{
    // Bins are 0.25 wide. The first gets 0.1, 0.15 and -1.0, the last 0.9, 2.0 and infinity, the
    // third only 0.5; NaN is dropped. Three is the fullest, hence 1, 0, 1/3, 1.
    const std::vector<double> figures{0.1, 0.15, 0.5, 0.9, 2.0, -1.0, std::nan(""), INFINITY};
    const std::vector<double> shares = PlotHistogram(figures, {0.0, 1.0}, 4);
    EXPECT_EQ(shares, (std::vector<double>{1.0, 0.0, 1.0 / 3.0, 1.0}));
}

TEST(PlotHistogram, IsEmptyOfCountsOnAScaleWithoutWidthOrWithoutFigures)
{
    EXPECT_EQ(PlotHistogram(std::vector<double>{0.5}, {1.0, 1.0}, 3), (std::vector<double>{0.0, 0.0, 0.0}));
    EXPECT_EQ(PlotHistogram({}, {0.0, 1.0}, 2), (std::vector<double>{0.0, 0.0}));
}

}  // namespace
}  // namespace zarvell
