#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/result_record.h"

namespace zarvell {

// The fields of a result record as columns of a table, a CSV file or a JSON object. The
// names are stable: scripts read them.
enum class RecordColumn {
    Arrangement,
    R1,
    R1Tol,
    R2,
    R2Tol,
    R3,
    R3Tol,
    Target,
    Nominal,
    WorstLow,
    WorstHigh,
    NominalDeviation,
    LowDeviation,
    HighDeviation,
    WorstError,
    MinInputImpedance,
    MaxInputImpedance,
    MinOutputImpedance,
    MaxOutputImpedance,
    MinCurrent,
    MaxCurrent,
    DistinctValues,
    SearchOrder,
    P1Power,
    P2Power,
    P3Power,
    R1Range,
    R2Range,
    R3Range,
};

// Which columns a file gets: the standard ones, or those followed by the figures of the
// design checks (power per resistor) and each part's range, which a file gets only on
// request so that files written without them stay as they were.
enum class ColumnSet { Standard, Extended };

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
