/*
 * Turns one record into a JSON object, choosing each member's type by its column, and strings such
 * objects into an array. The writer remembers whether it has given out an element, so one writer
 * serves one array.
 */
#include "records/record_json.h"

#include <cmath>

#include "library/json_text.h"

namespace zarvell {

nlohmann::ordered_json RecordJson(const ResultRecord& record, ColumnSet set, RangeNames names)
{
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const RecordColumn column : ColumnsFor(record.Kind, set)) {
        const std::string name(ColumnName(column));
        if (column == RecordColumn::Arrangement) {
            object[name] = std::string(ArrangementCaption(record.Arrangement));
            continue;
        }
        if (const auto slot = RangeColumnSlot(column)) {
            const std::string* range = PartRangeName(record, *slot, names);
            object[name] = range ? nlohmann::ordered_json(*range) : nlohmann::ordered_json(nullptr);
            continue;
        }
        const double number = ColumnNumber(record, column);
        // Tested before the cast below: JSON has no NaN or infinity, and converting either to an
        // integer is undefined. The four columns named below become integers, 12 rather than 12.0.
        if (!std::isfinite(number))
            object[name] = nullptr;
        else if (column == RecordColumn::DistinctValues || column == RecordColumn::SearchOrder ||
                 column == RecordColumn::NewValues || column == RecordColumn::BuildsPossible)
            object[name] = static_cast<std::uint64_t>(number);
        else
            object[name] = number;
    }
    return object;
}

std::string JsonArrayWriter::Element(const ResultRecord& record, ColumnSet set, RangeNames names)
{
    // The comma goes before an element, never after, so no record needs to know whether it is the
    // last.
    std::string text = empty_ ? "\n" : ",\n";
    empty_ = false;
    return text + JsonText(RecordJson(record, set, names));
}

}  // namespace zarvell
