/*
 * Picks an export format from extensions and builds the whole file as one string. Either format
 * walks the records in the given order; with none, CSV is a header row alone and JSON an empty
 * array.
 */
#include "records/results_file.h"

#include <algorithm>
#include <cctype>

#include "records/record_csv.h"
#include "records/record_json.h"

namespace zarvell {
namespace {

bool SameWord(std::string_view a, std::string_view b)
{
    // The four-iterator form also compares lengths, so "cs" does not match "csv". tolower needs
    // the cast, as a negative char is outside its range.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace

std::optional<ResultsFileFormat> ResultsFileFormatOf(std::string_view extension)
{
    if (SameWord(extension, "csv"))
        return ResultsFileFormat::Csv;
    if (SameWord(extension, "json"))
        return ResultsFileFormat::Json;
    return std::nullopt;
}

ResultsFileFormat ResultsFileFormatFor(std::string_view fileExtension, std::string_view typeExtension)
{
    // "txt" with "json" chosen gives Json; "txt" with "txt" gives Csv.
    return ResultsFileFormatOf(fileExtension).value_or(ResultsFileFormatOf(typeExtension).value_or(ResultsFileFormat::Csv));
}

std::string ResultsFileText(ResultsFileFormat format, RecordKind kind, ColumnSet set,
                            std::span<const ResultRecord* const> records, RangeNames names)
{
    if (format == ResultsFileFormat::Json) {
        JsonArrayWriter writer;
        std::string text = JsonArrayWriter::Begin();
        for (const ResultRecord* record : records)
            text += writer.Element(*record, set, names);
        return text + writer.End();
    }
    std::string text = CsvHeader(kind, set);
    for (const ResultRecord* record : records)
        AppendCsvRow(text, *record, set, names);
    return text;
}

}  // namespace zarvell
