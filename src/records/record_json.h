#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "records/record_columns.h"

namespace zarvell {

// A record as a JSON object whose members are its columns, in column order: the
// arrangement as a string, numbers as numbers, null where the record has none.
[[nodiscard]] nlohmann::ordered_json RecordJson(const ResultRecord& record, ColumnSet set = ColumnSet::Standard);

// Records as one JSON array, an object per line, written as they come.
class JsonArrayWriter {
public:
    // The text that goes before the first record.
    [[nodiscard]] static std::string Begin() { return "["; }
    // The text of one more record, with the separator before it.
    [[nodiscard]] std::string Element(const ResultRecord& record, ColumnSet set = ColumnSet::Standard);
    // The text that ends the array.
    [[nodiscard]] std::string End() const { return empty_ ? "]\n" : "\n]\n"; }

private:
    bool empty_ = true;
};

}  // namespace zarvell
