#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/record_column.h"
#include "engine/result_record.h"

namespace zarvell {

// The names of the list's ranges, which a record's PartRange indexes.
using RangeNames = std::span<const std::string>;

// The columns of a calculator's records, in order: the impedance columns only for the
// divider, the current columns only for the feedback divider; with Extended, each part's
// power and range after all of those.
[[nodiscard]] std::span<const RecordColumn> ColumnsFor(RecordKind kind, ColumnSet set = ColumnSet::Standard);
[[nodiscard]] std::string_view ColumnName(RecordColumn column);

// The column's number: resistances in ohm, tolerances and deviations in per cent,
// currents in microamps, powers in watts, the search order counted from 1. NaN where the
// record has none (R3 of a two-resistor arrangement, the arrangement and range columns).
[[nodiscard]] double ColumnNumber(const ResultRecord& record, RecordColumn column);

// The slot (0 for R1) whose range a range column names; nothing for other columns.
[[nodiscard]] std::optional<std::size_t> RangeColumnSlot(RecordColumn column);

// The name of the range the part in slot (0 for R1) came from; nothing for a fixed part,
// a slot the arrangement does not use, or an index the names do not hold.
[[nodiscard]] const std::string* PartRangeName(const ResultRecord& record, std::size_t slot, RangeNames names);

// The cell as a file holds it: the arrangement's caption, a range's name, or the number as
// PlainNumberText writes it (plain decimals, the shortest that read back exactly); empty
// where there is none.
[[nodiscard]] std::string CellText(const ResultRecord& record, RecordColumn column, RangeNames names = {});

}  // namespace zarvell
