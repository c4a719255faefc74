#pragma once

#include <cstdint>
#include <optional>

#include "engine/result_record.h"
#include "library/stock_counts.h"

namespace zarvell {

// How many boards the stock builds of a combination: for each of its different parts, the
// count in stock over the times the combination uses it (a value used twice needs two a
// board), the least of those. Parts the list counts not set no limit.
class StockBuilds {
public:
    StockBuilds() = default;
    explicit StockBuilds(StockCounts counts) : counts_(std::move(counts)) {}

    // Whether the list counts no part, so that no combination is limited.
    [[nodiscard]] bool Empty() const { return counts_.Empty(); }
    // The boards the stock builds; nothing where the list counts none of the parts.
    [[nodiscard]] std::optional<std::uint64_t> BuildsOf(const ResultRecord& record) const;
    // The record with its builds; nothing where the stock cannot build it boards times.
    [[nodiscard]] std::optional<ResultRecord> Counted(const ResultRecord& record,
                                                      std::optional<std::uint64_t> boards) const;

private:
    StockCounts counts_;
};

}  // namespace zarvell
