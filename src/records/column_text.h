#pragma once

#include <string>
#include <string_view>

#include "engine/record_column.h"
#include "engine/result_record.h"
#include "library/number_format.h"

// How a table shows a record column, for every front end: its heading (short enough for a
// narrow column), its full name with the unit, what it holds, and its decimals. The
// figure's columns (target, nominal, worst low and high) take their unit and decimals
// from the calculator's description.
namespace zarvell {

[[nodiscard]] std::string ColumnHeading(RecordColumn column, RecordKind kind);
[[nodiscard]] std::string ColumnFullHeading(RecordColumn column, RecordKind kind);
[[nodiscard]] std::string_view ColumnMeaning(RecordColumn column);
// The full heading and the meaning, as a heading's tooltip shows them.
[[nodiscard]] std::string ColumnToolTipText(RecordColumn column, RecordKind kind);
[[nodiscard]] int ColumnDecimals(RecordColumn column, RecordKind kind);
// The column's unit: "Ω", "%", "µA", "W"; the figure's unit for the figure's columns;
// empty for counts, names and ratios.
[[nodiscard]] std::string_view ColumnUnit(RecordColumn column, RecordKind kind);

// The cell as a table shows it: the arrangement's caption, or the number with the column's
// decimals in the given separators, grouped in thousands or not (as a spreadsheet in the
// user's locale reads it); empty where the record has no figure.
[[nodiscard]] std::string CellDisplayText(const ResultRecord& record, RecordColumn column,
                                          const NumberSeparators& separators, bool grouped);

}  // namespace zarvell
