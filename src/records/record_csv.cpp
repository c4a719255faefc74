/*
 * Builds CSV text from records, quoting a field only where its content calls for it. Header and
 * rows walk the same ColumnsFor list, so with the same kind and set each cell falls under its own
 * name.
 */
#include "records/record_csv.h"

namespace zarvell {
namespace {

constexpr std::string_view RowEnd = "\r\n";

}  // namespace

std::string CsvField(std::string_view text)
{
    if (text.find_first_of(",\"\r\n") == std::string_view::npos)
        return std::string(text);
    std::string field = "\"";
    for (const char c : text) {
        // A quote inside is doubled: a"b becomes "a""b".
        if (c == '"')
            field += '"';
        field += c;
    }
    return field + '"';
}

std::string CsvHeader(RecordKind kind, ColumnSet set)
{
    std::string header;
    for (const RecordColumn column : ColumnsFor(kind, set)) {
        if (!header.empty())
            header += ',';
        header += CsvField(ColumnName(column));
    }
    return header.append(RowEnd);
}

void AppendCsvRow(std::string& out, const ResultRecord& record, ColumnSet set)
{
    // A flag, since out may already hold the header and earlier rows, so its emptiness says
    // nothing.
    bool first = true;
    for (const RecordColumn column : ColumnsFor(record.Kind, set)) {
        if (!first)
            out += ',';
        first = false;
        out += CsvField(CellText(record, column));
    }
    out.append(RowEnd);
}

}  // namespace zarvell
