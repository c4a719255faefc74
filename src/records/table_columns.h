#pragma once

#include <span>

#include "records/record_columns.h"

namespace zarvell {

// The columns of a calculator's records in the order the table shows them: the ones a
// choice is made on first (the arrangement and its parts, then how far off it is, then,
// in the extended set, each part's power), the rest after them in the files' order. The
// files keep their own order. The extended set, shown where the records have the powers,
// adds them and the ranges the parts came from.
[[nodiscard]] std::span<const RecordColumn> TableColumnsFor(RecordKind kind, ColumnSet set = ColumnSet::Standard);

// The set a table shows its records with: extended where they carry the resistors' powers,
// the voltage being known; standard for none.
[[nodiscard]] ColumnSet TableColumnSetOf(std::span<const ResultRecord> kept);

}  // namespace zarvell
