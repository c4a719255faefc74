/*
 * Looks up the list range of each table part on a copy of the record, then forwards it.
 */
#include "engine/part_range_sink.h"

namespace zarvell {

PartRangeSink::PartRangeSink(ResultSink& sink, const CandidateTable& table, const SearchSlots& slots)
    : sink_(sink), table_(table)
{
    for (std::size_t n = 0; n < slots.size(); ++n)
        fixed_[n] = slots[n].IsFixed;
}

void PartRangeSink::AddRecord(const ResultRecord& record, std::string_view line)
{
    ResultRecord ranged = record;
    for (std::size_t n = 0; n < ranged.PartRange.size(); ++n) {
        // With PartCount 2 and R1 fixed, only index 1 is looked up; 0 and 2 get NoRange.
        const bool fromTable = static_cast<int>(n) < ranged.PartCount && !fixed_[n];
        ranged.PartRange[n] = fromTable ? table_.RangeOf(ranged.Parts[n]) : NoRange;
    }
    sink_.AddRecord(ranged, line);
}

}  // namespace zarvell
