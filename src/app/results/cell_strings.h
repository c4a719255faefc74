#pragma once

#include <QColor>
#include <QString>

#include "library/number_format.h"
#include "records/record_cells.h"

// The core's record cells as the window's Qt strings, and the tint of a deviation's cell.
namespace zarvell {

[[nodiscard]] QString ColumnHeading(RecordColumn column, RecordKind kind);
[[nodiscard]] QString ColumnToolTip(RecordColumn column, RecordKind kind);
[[nodiscard]] QString DisplayText(const ResultRecord& record, RecordColumn column, const NumberSeparators& separators,
                                  RangeNames names = {});
[[nodiscard]] QString PartToolTip(const ResultRecord& record, RecordColumn column, RangeNames names);

// A light tint from green (far from the limit, Closeness 0) through yellow to red (at the limit).
[[nodiscard]] QColor ClosenessColor(double closeness);

}  // namespace zarvell
