#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "library/number_format.h"
#include "records/record_columns.h"

// How a table shows a result record's columns, in the window and in the browser alike:
// headings, numbers in the user's separators, and how close a deviation comes to the
// limit the search allowed.
namespace zarvell {

// The table's heading, short enough for a narrow column, and the full name with its unit
// and meaning, for the heading's tooltip.
[[nodiscard]] std::string ColumnHeadingText(RecordColumn column, RecordKind kind);
[[nodiscard]] std::string ColumnToolTipText(RecordColumn column, RecordKind kind);

// The heading without abbreviations, with its unit.
[[nodiscard]] std::string ColumnFullHeading(RecordColumn column, RecordKind kind);

// The digits after the point the table shows the column's numbers with; the figure's
// columns (target, nominal, worst low and high) take the calculator's.
[[nodiscard]] int ColumnDecimals(RecordColumn column, RecordKind kind);

// The column's unit: "Ω", "%", "µA", "W"; the figure's unit for the figure's columns;
// empty for counts, names and ratios.
[[nodiscard]] std::string_view ColumnUnit(RecordColumn column, RecordKind kind);

// The cell as the table shows it: the number with the column's decimals and the
// thousands separator; empty where the record has no figure.
[[nodiscard]] std::string DisplayCellText(const ResultRecord& record, RecordColumn column,
                                          const NumberSeparators& separators);

// The same without thousands separators, as a spreadsheet in the user's locale reads it.
[[nodiscard]] std::string CopyCellText(const ResultRecord& record, RecordColumn column,
                                       const NumberSeparators& separators);

// For the cells of a part (R1 to R3 and their tolerances): which range of the list the part
// came from, a fixed value, or nothing for a part the arrangement does not use and for
// other columns.
[[nodiscard]] std::string PartRangeToolTip(const ResultRecord& record, RecordColumn column, RangeNames names);

// For the deviation columns: how far the worst case uses up the acceptance window on
// that side, 0 at the target and 1 at the limit; nothing for other columns.
[[nodiscard]] std::optional<double> Closeness(const ResultRecord& record, RecordColumn column);

}  // namespace zarvell
