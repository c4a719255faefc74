/*
 * Sorts indices, not records, so that records with equal arrangement, part count and values lie
 * side by side, then compares tolerances pair by pair inside each run and clears the flag of a
 * beaten record. The records never move, so the flags line up with the input.
 */
#include "calc/loosest_tolerances.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <tuple>

namespace zarvell {
namespace {

auto ValuesOf(const ResultRecord& record)
{
    // Slots past PartCount count as 0.0, so whatever an unused part holds cannot split a group.
    const auto value = [&](std::size_t slot) {
        return static_cast<int>(slot) < record.PartCount ? record.Parts[slot].Value : 0.0;
    };
    return std::make_tuple(record.Arrangement, record.PartCount, value(0), value(1), value(2));
}

// Every part at least as loose as in `than`, and one looser.
bool Looser(const ResultRecord& record, const ResultRecord& than)
{
    bool looser = false;
    for (int slot = 0; slot < record.PartCount; ++slot) {
        const double tol = record.Parts[static_cast<std::size_t>(slot)].Tol;
        const double other = than.Parts[static_cast<std::size_t>(slot)].Tol;
        if (tol < other)
            return false;
        looser = looser || tol > other;
    }
    // Equal tolerances give false, so duplicates never beat each other and both stay. Parts at 5%
    // and 1% against 1% and 5% do not beat each other either.
    return looser;
}

void MarkBeaten(std::span<const ResultRecord> records, std::span<const std::uint32_t> group, std::vector<bool>& kept)
{
    for (const std::uint32_t index : group)
        for (const std::uint32_t other : group)
            if (Looser(records[other], records[index])) {
                // A beaten record still serves as `other`, so the outcome does not depend on the
                // order within the group.
                kept[index] = false;
                break;
            }
}

}  // namespace

std::vector<bool> LoosestTolerances(std::span<const ResultRecord> records)
{
    std::vector<std::uint32_t> order(records.size());
    for (std::size_t n = 0; n < order.size(); ++n)
        order[n] = static_cast<std::uint32_t>(n);
    const auto byValues = [&](std::uint32_t a, std::uint32_t b) { return ValuesOf(records[a]) < ValuesOf(records[b]); };
    std::stable_sort(order.begin(), order.end(), byValues);
    std::vector<bool> kept(records.size(), true);
    for (auto first = order.begin(); first != order.end();) {
        const auto last = std::upper_bound(first, order.end(), *first, byValues);
        if (last - first > 1)
            MarkBeaten(records, {&*first, static_cast<std::size_t>(last - first)}, kept);
        first = last;
    }
    return kept;
}

}  // namespace zarvell
