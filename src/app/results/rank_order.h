#pragma once

#include "records/ranking.h"

namespace zarvell {

// The core's ranking, best first, as the ordering object the table's records are selected,
// sorted and merged by.
struct RankOrder {
    [[nodiscard]] bool operator()(const ResultRecord& a, const ResultRecord& b) const { return RanksBefore(a, b); }
};

}  // namespace zarvell
