#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "support/collecting_sink.h"

namespace zarvell::testing {

// Keeps the results text as CollectingSink does, each accepted combination's line in its
// place, and the records beside it.
class RecordCollectingSink : public CollectingSink {
public:
    [[nodiscard]] bool WantsRecords() const override { return true; }
    void AddRecord(const ResultRecord& record, std::string_view line) override
    {
        Lines.emplace_back(line);
        Records.push_back(record);
    }

    std::vector<ResultRecord> Records;
};

}  // namespace zarvell::testing
