/*
 * Builds three parallel arrays, in which one position describes the same table entry throughout.
 */
#include "engine/sorted_entries.h"

#include <algorithm>
#include <numeric>

#include "library/checked_math.h"

namespace zarvell {

TSortedEntries SortByValue(std::span<const TResistor> entries)
{
    TSortedEntries sorted;
    sorted.Index.resize(entries.size());
    std::iota(sorted.Index.begin(), sorted.Index.end(), std::uint32_t{0});
    // Sorts indices, not entries: values 300, 100, 100 give Index 1, 2, 0, the stable sort keeping
    // 1 before 2.
    std::ranges::stable_sort(sorted.Index, {}, [&](std::uint32_t i) { return entries[i].Value; });
    sorted.Values.reserve(entries.size());
    sorted.Conductances.reserve(entries.size());
    for (const std::uint32_t i : sorted.Index) {
        sorted.Values.push_back(entries[i].Value);
        sorted.Conductances.push_back(fp::Div(1.0, entries[i].Value));
    }
    return sorted;
}

}  // namespace zarvell
