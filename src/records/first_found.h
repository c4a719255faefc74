#pragma once

#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/result_record.h"
#include "records/equivalence.h"

namespace zarvell {

// Which of the records a search kept is the first the search found of its choice (the
// same parts in an equivalent ordering): the one row each choice keeps when equivalent
// orderings are hidden. Records are added in parts, as they arrive, so that the index is
// built bit by bit rather than all at once when the rows are arranged.
class FirstFoundIndex {
public:
    // Adds records that follow those added before; their indexes continue from there.
    void Add(std::span<const ResultRecord> records);
    [[nodiscard]] bool IsFirstFound(std::uint32_t record) const { return firstOfChoice_[choiceOf_[record]] == record; }
    [[nodiscard]] std::size_t Size() const { return choiceOf_.size(); }

private:
    std::unordered_map<EquivalenceKey, std::uint32_t, EquivalenceKeyHash> choices_;
    std::vector<std::uint32_t> choiceOf_;  // per record, its choice
    std::vector<std::uint32_t> firstOfChoice_;  // per choice, its record found first
    std::vector<std::uint64_t> firstSearchOrder_;  // per choice, when that record was found
};

}  // namespace zarvell
