/*
 * Recognises results that differ only in the order of interchangeable resistors. EquivalenceKeyOf
 * sorts the parts within each group that InterchangeableGroups names, so such records get equal
 * keys; AreEquivalentOrderings compares two keys, and UniqueFilter remembers the keys it has seen.
 */
#include "engine/equivalence.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace zarvell {

// Slots with the same number may trade places without changing the circuit; only equality of the
// numbers counts.
std::array<int, 3> InterchangeableGroups(ArrangementKind arrangement)
{
    switch (arrangement) {
    case ArrangementKind::R3SP:  // R1 over R2 || R3
    case ArrangementKind::R3S2S:  // R1 over R2 + R3
        return {0, 1, 1};
    case ArrangementKind::R3PS:  // R1 || R3 over R2
        return {0, 1, 0};
    case ArrangementKind::R3_2SS:  // R1 + R2 over R3
    case ArrangementKind::R2P:
    case ArrangementKind::R2S:
        return {0, 0, 2};
    case ArrangementKind::R3P:
        return {0, 0, 0};
    default:  // "2R": R1 over R2
        return {0, 1, 2};
    }
}

std::size_t EquivalenceKeyHash::operator()(const EquivalenceKey& key) const
{
    std::size_t hash = std::hash<int>{}(static_cast<int>(key.Arrangement));
    for (std::size_t n = 0; n < 3; ++n) {
        hash = hash * 1000003u ^ std::hash<double>{}(key.Values[n]);
        hash = hash * 1000003u ^ std::hash<double>{}(key.Tols[n]);
    }
    return hash;
}

EquivalenceKey EquivalenceKeyOf(const ResultRecord& record)
{
    // + 0.0 turns -0 into +0, so that equal numbers hash alike.
    std::array<std::pair<double, double>, 3> parts{};
    for (std::size_t n = 0; n < 3; ++n)
        parts[n] = {record.Parts[n].Value + 0.0, record.Parts[n].Tol + 0.0};
    const std::array<int, 3> groups = InterchangeableGroups(record.Arrangement);
    // Each value moves with its tolerance, and slots of different groups are never swapped: R3PS
    // with 30, 20, 10 becomes 10, 20, 30, while R3SP becomes 30, 10, 20.
    for (std::size_t a = 0; a < 3; ++a)
        for (std::size_t b = a + 1; b < 3; ++b)
            if (groups[a] == groups[b] && parts[b] < parts[a])
                std::swap(parts[a], parts[b]);
    EquivalenceKey key{record.Arrangement, {}, {}};
    for (std::size_t n = 0; n < 3; ++n) {
        key.Values[n] = parts[n].first;
        key.Tols[n] = parts[n].second;
    }
    return key;
}

bool AreEquivalentOrderings(const ResultRecord& a, const ResultRecord& b)
{
    return EquivalenceKeyOf(a) == EquivalenceKeyOf(b);
}

// The insertion succeeds only for a new key, so the first ordering to arrive passes and later ones
// do not.
bool UniqueFilter::Passes(const ResultRecord& record) { return seen_.insert(EquivalenceKeyOf(record)).second; }

}  // namespace zarvell
