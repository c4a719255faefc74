#pragma once

#include <optional>

#include <QColor>
#include <QString>

#include "records/record_columns.h"
#include "library/number_format.h"

// How the window shows a result record's columns: headings, numbers in the user's
// separators, and how close a deviation comes to the limit the search allowed.
namespace zarvell {

// The table's heading, short enough for a narrow column, and the full name with its unit
// for the heading's tooltip.
[[nodiscard]] QString HeadingText(RecordColumn column, RecordKind kind);
[[nodiscard]] QString HeadingToolTip(RecordColumn column, RecordKind kind);

// The cell as the table shows it: the number with the column's decimals and the
// thousands separator; empty where the record has no figure.
[[nodiscard]] QString DisplayText(const ResultRecord& record, RecordColumn column, const NumberSeparators& separators);

// The same without thousands separators, as a spreadsheet in the user's locale reads it.
[[nodiscard]] QString CopyText(const ResultRecord& record, RecordColumn column, const NumberSeparators& separators);

// For the cells of a part (R1 to R3 and their tolerances): which range of the list the part
// came from, a fixed value, or nothing for a part the arrangement does not use and for
// other columns.
[[nodiscard]] QString PartToolTip(const ResultRecord& record, RecordColumn column, RangeNames names);

// For the deviation columns: how far the worst case uses up the acceptance window on
// that side, 0 at the target and 1 at the limit; nothing for other columns.
[[nodiscard]] std::optional<double> Closeness(const ResultRecord& record, RecordColumn column);

// A light tint from green (far from the limit) through yellow to red (at the limit).
[[nodiscard]] QColor ClosenessColor(double closeness);

}  // namespace zarvell
