#include "records/ranking.h"

#include <cmath>
#include <limits>
#include <tuple>

namespace zarvell {
namespace {

// Up to here an error is rounded to thousandths; above it a double's own step is about a
// thousandth already, so the error compares as it is, and no product can overflow.
constexpr double RoundedUpTo = 0x1p42;  // about 4.4e12 %

// A magnitude that sorts: NaN and infinities become +infinity.
double Magnitude(double percent)
{
    return std::isfinite(percent) ? std::abs(percent) : std::numeric_limits<double>::infinity();
}

// The magnitude rounded to the 0.001 % the table shows, an exact tie away from zero as the
// table rounds. The product may round onto a half exactly; the part it lost (fma gives it
// exactly) then says on which side of the half the error lies.
double ShownMagnitude(double percent)
{
    const double magnitude = Magnitude(percent);
    if (!(magnitude < RoundedUpTo))
        return magnitude;
    const double thousandths = magnitude * 1000.0;
    double rounded = std::round(thousandths);
    if (rounded - thousandths == 0.5 && std::fma(magnitude, 1000.0, -thousandths) < 0.0)
        rounded -= 1.0;
    return rounded / 1000.0;
}

}  // namespace

double WorstErrorPercent(const ResultRecord& record)
{
    const double low = Magnitude(record.LowDeviation);
    const double high = Magnitude(record.HighDeviation);
    return low > high ? low : high;
}

RankKey RankKeyOf(const ResultRecord& record)
{
    const double shortfall = std::isnan(record.YieldPercent) ? 0.0 : 100.0 - record.YieldPercent;
    return {shortfall, ShownMagnitude(WorstErrorPercent(record)), record.DistinctValues,
            ShownMagnitude(record.NominalDeviation), record.SearchOrder};
}

bool RanksBefore(const RankKey& a, const RankKey& b)
{
    return std::tie(a.YieldShortfall, a.WorstError, a.DistinctValues, a.NominalError, a.SearchOrder) <
           std::tie(b.YieldShortfall, b.WorstError, b.DistinctValues, b.NominalError, b.SearchOrder);
}

bool RanksBefore(const ResultRecord& a, const ResultRecord& b) { return RanksBefore(RankKeyOf(a), RankKeyOf(b)); }

bool ReusesBefore(const ResultRecord& a, const ResultRecord& b)
{
    if (a.NewValues != b.NewValues)
        return a.NewValues < b.NewValues;
    return RanksBefore(a, b);
}

}  // namespace zarvell
