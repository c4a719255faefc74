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
// columns (target, nominal, worst low and high) take the calculator's. The powers, which
// the table writes with four significant digits instead, name 4 decimals of a watt.
[[nodiscard]] int ColumnDecimals(RecordColumn column, RecordKind kind);

// The column's unit: "Ω", "%", "µA", "W"; the figure's unit for the figure's columns;
// empty for counts, names and ratios.
[[nodiscard]] std::string_view ColumnUnit(RecordColumn column, RecordKind kind);

// The heading of the column in a copy, whose cells are plain numbers: the table's heading,
// with the unit an engineering column writes in its cells ("P1 (W)" for "P1").
[[nodiscard]] std::string CopyHeadingText(RecordColumn column, RecordKind kind);

// The cell as the table shows it: the number with the column's decimals and the
// thousands separator, a power with a prefix to its unit and four significant digits
// ("36.00 µW", "2.525 mW"), the arrangement's caption or the name of the range a part came
// from (of names); empty where the record has no figure.
[[nodiscard]] std::string DisplayCellText(const ResultRecord& record, RecordColumn column,
                                          const NumberSeparators& separators, RangeNames names = {});

// The same as a spreadsheet in the user's locale reads it: without thousands separators,
// and a power as a plain number of watts with four significant digits ("0.00003600").
[[nodiscard]] std::string CopyCellText(const ResultRecord& record, RecordColumn column,
                                       const NumberSeparators& separators, RangeNames names = {});

// For the cells of a part (R1 to R3 and their tolerances): which range of the list the part
// came from, a fixed value, or nothing for a part the arrangement does not use and for
// other columns.
[[nodiscard]] std::string PartRangeToolTip(const ResultRecord& record, RecordColumn column, RangeNames names);

// For the deviation columns: how far the worst case uses up the acceptance window on
// that side, 0 at the target and 1 at the limit; nothing for other columns.
[[nodiscard]] std::optional<double> Closeness(const ResultRecord& record, RecordColumn column);

}  // namespace zarvell
