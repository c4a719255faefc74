#pragma once

#include <string>
#include <string_view>

#include "records/record_columns.h"

namespace zarvell {

// Records as CSV (RFC 4180): a header row of column names, one row per record, fields
// separated by commas, quoted where they hold a comma, a quote or a line break, rows ended
// by CR LF; numbers with "." as the decimal point.

// text as one CSV field, quoted if it must be.
[[nodiscard]] std::string CsvField(std::string_view text);
[[nodiscard]] std::string CsvHeader(RecordKind kind, ColumnSet set = ColumnSet::Standard);
void AppendCsvRow(std::string& out, const ResultRecord& record, ColumnSet set = ColumnSet::Standard);

}  // namespace zarvell
