#pragma once

#include <string>
#include <vector>

#include "engine/result_sink.h"

namespace zarvell {

// Passes a search's results on to another sink with only the loosest tolerances of each
// combination of values (LoosestTolerances), in search order, once the search is over
// (Finish); headings and notices pass at once. It holds every result until then.
class LoosestSink final : public ResultSink {
public:
    explicit LoosestSink(ResultSink& next) : next_(next) {}

    void ClearResults() override { next_.ClearResults(); }
    void AddResult(std::string line) override { next_.AddResult(std::move(line)); }
    [[nodiscard]] bool WantsRecords() const override { return true; }
    void AddRecord(const ResultRecord& record, std::string_view line) override;

    // Hands the kept results on; also where the search stops with an error, so that the
    // results found before it stay, as they do without this sink.
    void Finish();

private:
    ResultSink& next_;
    std::vector<ResultRecord> records_;
    std::vector<std::string> lines_;
};

}  // namespace zarvell
