/*
 * Numbers the records in order of arrival, gives each a choice by its equivalence key, and
 * remembers per choice the record with the lowest search order.
 */
#include "records/first_found.h"

namespace zarvell {

void FirstFoundIndex::Add(std::span<const ResultRecord> records)
{
    for (const ResultRecord& record : records) {
        const auto recordIndex = static_cast<std::uint32_t>(choiceOf_.size());
        const auto [found, isNew] =
            choices_.try_emplace(EquivalenceKeyOf(record), static_cast<std::uint32_t>(firstOfChoice_.size()));
        const std::uint32_t choice = found->second;
        choiceOf_.push_back(choice);
        if (isNew) {
            firstOfChoice_.push_back(recordIndex);
            firstSearchOrder_.push_back(record.SearchOrder);
        } else if (record.SearchOrder < firstSearchOrder_[choice]) {
            // Records need not arrive in search order, so a later one may displace the choice's
            // first.
            firstOfChoice_[choice] = recordIndex;
            firstSearchOrder_[choice] = record.SearchOrder;
        }
    }
}

}  // namespace zarvell
