/*
 * Ranks result records by sorting small pairs of key and index, and touches the records themselves
 * only afterwards. RankedSnapshot copies the best ones out and leaves its source as it was;
 * RankedInPlace takes a vector over and reorders all of it. Both fill in the yields last, on just
 * the records they return.
 */
#include "records/best_records.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "records/ranking.h"

namespace zarvell {
namespace {

using KeyedIndex = std::pair<RankKey, std::uint32_t>;

// Each record is ranked once, and the sorts move a small key instead of a large record.
std::vector<KeyedIndex> RankKeys(std::span<const ResultRecord> records)
{
    std::vector<KeyedIndex> keys;
    keys.reserve(records.size());
    for (std::size_t index = 0; index < records.size(); ++index)
        keys.emplace_back(RankKeyOf(records[index]), static_cast<std::uint32_t>(index));
    return keys;
}

bool KeyBefore(const KeyedIndex& a, const KeyedIndex& b) { return RanksBefore(a.first, b.first); }

// Moves each record to its place in the order given, following the permutation's cycles.
void Permute(std::vector<ResultRecord>& records, std::vector<KeyedIndex>& order)
{
    // With the indices {2, 0, 1}, record 0 is held, 2 moves to place 0, 1 to place 2, and the held
    // one to place 1. Each index must occur exactly once, or a cycle would not close. Places
    // already filled are marked with their own index, so the outer loop passes over them.
    for (std::size_t start = 0; start < order.size(); ++start) {
        if (order[start].second == start)
            continue;
        ResultRecord held = std::move(records[start]);
        std::size_t place = start;
        while (order[place].second != start) {
            const std::size_t from = order[place].second;
            records[place] = std::move(records[from]);
            order[place].second = static_cast<std::uint32_t>(place);
            place = from;
        }
        records[place] = std::move(held);
        order[place].second = static_cast<std::uint32_t>(place);
    }
}

}  // namespace

BestRecords RankedSnapshot(std::span<const ResultRecord> records, std::size_t count, const RecordBuilds* builds)
{
    std::vector<KeyedIndex> keys = RankKeys(records);
    // A count above the number of records ranks them all; a count of 0 gives an empty result.
    const auto middle = keys.begin() + static_cast<std::ptrdiff_t>(std::min(count, keys.size()));
    std::partial_sort(keys.begin(), middle, keys.end(), KeyBefore);
    auto ranked = std::make_shared<std::vector<ResultRecord>>();
    ranked->reserve(static_cast<std::size_t>(middle - keys.begin()));
    for (auto key = keys.begin(); key != middle; ++key)
        ranked->push_back(records[key->second]);
    FillYields(builds, *ranked);
    return ranked;
}

BestRecords RankedInPlace(std::vector<ResultRecord> records, const RecordBuilds* builds)
{
    std::vector<KeyedIndex> keys = RankKeys(records);
    std::sort(keys.begin(), keys.end(), KeyBefore);
    Permute(records, keys);
    // Done while the records can still be changed: the vector returned is const.
    FillYields(builds, records);
    return std::make_shared<const std::vector<ResultRecord>>(std::move(records));
}

}  // namespace zarvell
