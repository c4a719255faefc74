#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "records/record_columns.h"

// The file the window's Export Results writes: the records as zarvell-cli writes them with
// --format csv or --format json, in the order given.
namespace zarvell {

enum class ResultsFileFormat { Csv, Json };

// The format a file name's extension names ("csv" or "json", in any case), if it names one.
[[nodiscard]] std::optional<ResultsFileFormat> ResultsFileFormatOf(std::string_view extension);

// The format to write: the one the file's own extension names, else the one of the type the
// user chose (its extension, as "json" for "JSON files (*.json)"), else CSV.
[[nodiscard]] ResultsFileFormat ResultsFileFormatFor(std::string_view fileExtension, std::string_view typeExtension);

// The whole file: the records in order, with the columns of the set and the ranges named
// from names.
[[nodiscard]] std::string ResultsFileText(ResultsFileFormat format, RecordKind kind, ColumnSet set,
                                          std::span<const ResultRecord* const> records, RangeNames names);

}  // namespace zarvell
