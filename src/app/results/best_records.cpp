#include "app/results/best_records.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "records/ranking.h"

namespace zarvell {

// Sorts the ranking keys rather than the records: each record is ranked once, and the
// sort moves a small key instead of a large record.
BestRecords RankedSnapshot(std::span<const ResultRecord> records)
{
    std::vector<std::pair<RankKey, std::uint32_t>> keys;
    keys.reserve(records.size());
    for (std::size_t index = 0; index < records.size(); ++index)
        keys.emplace_back(RankKeyOf(records[index]), static_cast<std::uint32_t>(index));
    std::ranges::sort(keys, [](const auto& a, const auto& b) { return RanksBefore(a.first, b.first); });
    auto ranked = std::make_shared<std::vector<ResultRecord>>();
    ranked->reserve(records.size());
    for (const auto& key : keys)
        ranked->push_back(records[key.second]);
    return ranked;
}

}  // namespace zarvell
