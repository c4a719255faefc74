/*
 * Reduces a record to a key that is equal for all orderings of the same parts that the arrangement
 * treats alike, so that duplicates are found by comparing or hashing keys. UniqueFilter keeps the
 * keys it has passed in a set.
 */
#include "records/equivalence.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace zarvell {

std::size_t EquivalenceKeyHash::operator()(const EquivalenceKey& key) const
{
    std::size_t hash = std::hash<int>{}(static_cast<int>(key.Arrangement));
    for (std::size_t n = 0; n < 3; ++n) {
        // Covers the fields that equality compares, so equal keys hash alike.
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
    // Only slots with the same group number trade places: with groups 0, 0, 1, parts 30, 10, 20
    // become 10, 30, 20.
    const std::array<int, 3>& groups = FactsOf(record.Arrangement).Interchangeable;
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

bool UniqueFilter::Passes(const ResultRecord& record) { return seen_.insert(EquivalenceKeyOf(record)).second; }

}  // namespace zarvell
