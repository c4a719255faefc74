#pragma once

#include <array>
#include <cstddef>
#include <unordered_set>

#include "engine/result_record.h"

namespace zarvell {

// The same for every equivalent ordering of the same parts (value and tolerance): the
// parts of each group of interchangeable slots (ArrangementFacts::Interchangeable) in
// ascending order.
struct EquivalenceKey {
    ArrangementKind Arrangement = ArrangementKind::R2;
    std::array<double, 3> Values{};
    std::array<double, 3> Tols{};

    friend bool operator==(const EquivalenceKey&, const EquivalenceKey&) = default;
};

struct EquivalenceKeyHash {
    [[nodiscard]] std::size_t operator()(const EquivalenceKey& key) const;
};

[[nodiscard]] EquivalenceKey EquivalenceKeyOf(const ResultRecord& record);
[[nodiscard]] bool AreEquivalentOrderings(const ResultRecord& a, const ResultRecord& b);

// Hides equivalent orderings from records seen in search order: passes each record whose
// equivalents have not been seen yet. Remembers one key per choice passed.
class UniqueFilter {
public:
    [[nodiscard]] bool Passes(const ResultRecord& record);
    void Clear() { seen_.clear(); }

private:
    std::unordered_set<EquivalenceKey, EquivalenceKeyHash> seen_;
};

}  // namespace zarvell
