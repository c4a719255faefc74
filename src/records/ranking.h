#pragma once

#include "engine/result_record.h"

namespace zarvell {

// Best first: where the records carry a yield, the highest yield first; then the smallest
// guaranteed error (the larger distance of the worst-case low
// and high from the target, in per cent of the target) first, compared at the 0.001 %
// the table shows it with, so records that show the same error tie; ties go to fewer
// distinct values, then to the smaller nominal error at the same resolution, then to
// search order. A record whose error is no finite number (a target of 0, say) ranks after
// every record whose error is.
struct RankKey {
    double YieldShortfall = 0.0;
    double WorstError = 0.0;
    int DistinctValues = 0;
    double NominalError = 0.0;
    std::uint64_t SearchOrder = 0;
};

// The guaranteed error in per cent; +infinity where it is no finite number.
[[nodiscard]] double WorstErrorPercent(const ResultRecord& record);
[[nodiscard]] RankKey RankKeyOf(const ResultRecord& record);
[[nodiscard]] bool RanksBefore(const RankKey& a, const RankKey& b);
[[nodiscard]] bool RanksBefore(const ResultRecord& a, const ResultRecord& b);

// Reuse first: fewest new values (parts the board does not have yet) first, best first
// among records that need as many.
[[nodiscard]] bool ReusesBefore(const ResultRecord& a, const ResultRecord& b);

enum class RankRule { BestFirst, FewestNewValues };

// The ranking, best first or reuse first, as the ordering object records are selected,
// sorted and merged by.
struct RankOrder {
    RankRule Rule = RankRule::BestFirst;
    [[nodiscard]] bool operator()(const ResultRecord& a, const ResultRecord& b) const
    {
        return Rule == RankRule::BestFirst ? RanksBefore(a, b) : ReusesBefore(a, b);
    }
};

}  // namespace zarvell
