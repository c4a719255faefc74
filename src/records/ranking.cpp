#include "records/ranking.h"

#include <cmath>
#include <limits>
#include <tuple>

namespace zarvell {
namespace {

// A magnitude that sorts: NaN and infinities become +infinity.
double Magnitude(double percent)
{
    return std::isfinite(percent) ? std::abs(percent) : std::numeric_limits<double>::infinity();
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
    return {WorstErrorPercent(record), Magnitude(record.NominalDeviation), record.DistinctValues, record.SearchOrder};
}

bool RanksBefore(const RankKey& a, const RankKey& b)
{
    return std::tie(a.WorstError, a.NominalError, a.DistinctValues, a.SearchOrder) <
           std::tie(b.WorstError, b.NominalError, b.DistinctValues, b.SearchOrder);
}

bool RanksBefore(const ResultRecord& a, const ResultRecord& b) { return RanksBefore(RankKeyOf(a), RankKeyOf(b)); }

}  // namespace zarvell
