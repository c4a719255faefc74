/*
 * Holds records and their lines back until Finish, because LoosestTolerances takes them all at
 * once, then passes on the kept ones in arrival order.
 */
#include "calc/loosest_sink.h"

#include "calc/loosest_tolerances.h"

namespace zarvell {

void LoosestSink::AddRecord(const ResultRecord& record, std::string_view line)
{
    // Both vectors grow together, so one index finds a record and its line.
    records_.push_back(record);
    lines_.emplace_back(line);
}

void LoosestSink::Finish()
{
    const std::vector<bool> kept = LoosestTolerances(records_);
    const bool records = next_.WantsRecords();
    for (std::size_t n = 0; n < records_.size(); ++n) {
        if (!kept[n])
            continue;
        if (records)
            next_.AddRecord(records_[n], lines_[n]);
        else
            next_.AddResult(std::move(lines_[n]));
    }
    records_.clear();
    lines_.clear();
}

}  // namespace zarvell
