#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/result_sink.h"
#include "engine/search_slots.h"
#include "library/resistor_table.h"

namespace zarvell {

// Passes a search's stream on to another sink, writing into each record the range of the
// list each part came from. A record's parts are copies of table entries, so an entry's
// Value and Tol find its range; a fixed slot holds no entry and has none. Only records
// pay for the lookup, a few per accepted combination, never the search itself.
class PartRangeSink final : public ResultSink {
public:
    PartRangeSink(ResultSink& sink, const CandidateTable& table, const SearchSlots& slots);

    void ClearResults() override { sink_.ClearResults(); }
    void AddResult(std::string line) override { sink_.AddResult(std::move(line)); }
    void AddResults(std::string_view lines) override { sink_.AddResults(lines); }
    [[nodiscard]] bool WantsRecords() const override { return sink_.WantsRecords(); }
    void AddRecord(const ResultRecord& record, std::string_view line) override;

private:
    ResultSink& sink_;
    const CandidateTable& table_;
    std::array<bool, 3> fixed_{};
};

}  // namespace zarvell
