#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calc/record_builds.h"
#include "engine/result_record.h"
#include "records/first_found.h"
#include "records/record_columns.h"
#include "records/results_file.h"

// The page's results table over the records a search kept, as the window's table shows
// them: the core's column order and headings, cells in "." and "," separators, its
// ranking, sorting and equivalent orderings, its plot's figures, and the CSV and JSON of
// zarvell-cli. The page asks it for everything it shows; replies are JSON text.
namespace zarvell {

class ResultTable {
public:
    // calculator "divider", "psu" or "value"; columnsKind "standard" or "extended", the
    // columns of the CSV and JSON (the search's done message names them); rangeNamesJson
    // a JSON array of the list's range names. A problem with them is told by Load.
    ResultTable(std::string_view calculator, std::string_view columnsKind, std::string_view rangeNamesJson);

    // Replaces the rows with the records the bytes hold, best first: {"rows": n} or {"error": ...}.
    [[nodiscard]] std::string Load(std::span<const std::uint8_t> bytes);
    // Adds the records the bytes hold after those it has, leaving the rows as they were
    // until Arrange: a search's last records arrive in parts, so that no part keeps the
    // page busy for long. {"records": n} or {"error": ...}.
    [[nodiscard]] std::string Append(std::span<const std::uint8_t> bytes);
    // The rows over every record added, in the order asked for: {"rows": n}.
    [[nodiscard]] std::string Arrange();
    [[nodiscard]] std::size_t RowCount() const { return rows_.size(); }
    // [{"name", "heading", "toolTip"}] in the table's order, with the power columns where the
    // records carry powers, as the window's table has them.
    [[nodiscard]] std::string Columns() const;
    // By a column's name, or "best" for the ranking: {} or {"error": ...}.
    [[nodiscard]] std::string SortBy(std::string_view column, bool descending);
    void HideEquivalent(bool hide);
    // The cells' text of a row, in column order; {"error": ...} for a row the table lacks.
    [[nodiscard]] std::string Row(std::size_t row) const;
    // Per column, how close the row's deviation comes to the limit, 0 to 1, or null.
    [[nodiscard]] std::string Closeness(std::size_t row) const;
    // The plot's figures for the rows from first, count of them at most.
    [[nodiscard]] std::string Plot(std::size_t first, std::size_t count) const;
    // The inputs the search ran with, as the page keeps them ({key: value}), for the
    // spread of a row's builds: {} or {"error": ...}.
    [[nodiscard]] std::string UseInputs(std::string_view stateJson);
    // How the figures of a row's drawn builds spread over the plot's scale, in bins: a
    // JSON array of shares of the fullest bin, empty where no yield was asked for.
    [[nodiscard]] std::string Histogram(std::size_t row, double scaleLow, double scaleHigh, int bins) const;
    // The rows in the present order, as zarvell-cli's --format csv and json write them.
    [[nodiscard]] std::string Csv() const;
    [[nodiscard]] std::string Json() const;
    // Rows firstRow to lastRow as tab-separated text with a heading line.
    [[nodiscard]] std::string CopyText(std::size_t firstRow, std::size_t lastRow) const;

private:
    void AddRecords(std::span<const std::uint8_t> bytes);
    [[nodiscard]] std::string FileText(ResultsFileFormat format) const;
    [[nodiscard]] std::span<const RecordColumn> ShownColumns() const;
    [[nodiscard]] const ResultRecord& RecordAt(std::size_t row) const { return records_[rows_[row]]; }

    std::optional<std::string> problem_;
    std::optional<RecordBuilds> builds_;
    RecordKind kind_ = RecordKind::Divider;
    ColumnSet fileColumns_ = ColumnSet::Standard;
    std::vector<std::string> rangeNames_;
    std::vector<ResultRecord> records_;
    FirstFoundIndex firstFound_;
    std::vector<std::uint32_t> rows_;
    std::optional<RecordColumn> sortBy_;
    bool descending_ = false;
    bool hideEquivalent_ = false;
};

}  // namespace zarvell
