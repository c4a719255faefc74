/*
 * Gives the relative distance of x from target, testing equality first so that 0 against 0 yields
 * 0, not NaN.
 */
#include "library/deviation.h"

#include <cmath>
#include <limits>

namespace zarvell {

double DeviationPercent(double x, double target)
{
    if (x == target)
        return 0.0;
    if (target == 0.0)
        return std::numeric_limits<double>::quiet_NaN();
    const double percent = (x - target) / target * 100.0;
    return std::isfinite(percent) ? percent : std::numeric_limits<double>::quiet_NaN();
}

}  // namespace zarvell
