/*
 * Copies a combination from the search slots into a record and counts the different parts in it.
 */
#include "engine/result_record.h"

namespace zarvell {
namespace {

// Compares exactly and ignores the range, so 1000 ohm at 1 % and at 5 % are two parts.
bool SamePart(const TResistor& a, const TResistor& b) { return a.Value == b.Value && a.Tol == b.Tol; }

int CountDistinctParts(const ResultRecord& record)
{
    int distinct = 0;
    for (int n = 0; n < record.PartCount; ++n) {
        bool seen = false;
        for (int m = 0; m < n; ++m)
            seen = seen || SamePart(record.Parts[static_cast<std::size_t>(m)], record.Parts[static_cast<std::size_t>(n)]);
        // Only a part's first occurrence counts: 1k, 2k, 1k at one tolerance give 1 + 1 + 0 = 2.
        distinct += seen ? 0 : 1;
    }
    return distinct;
}

}  // namespace

void SetRecordParts(ResultRecord& record, ArrangementKind arrangement, const SearchSlots& slots)
{
    record.Arrangement = arrangement;
    record.PartCount = UsesThreeResistors(arrangement) ? 3 : 2;
    record.Parts = {slots[0].Candidate, slots[1].Candidate, slots[2].Candidate};
    // Keeps whatever slot 2 held out of a two-part record.
    if (record.PartCount == 2)
        record.Parts[2] = TResistor{};
    for (std::size_t n = 0; n < record.Parts.size(); ++n)
        record.PartRange[n] = record.Parts[n].Range;
    record.DistinctValues = CountDistinctParts(record);
}

}  // namespace zarvell
