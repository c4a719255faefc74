#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "library/number_format.h"
#include "records/first_found.h"
#include "records/record_columns.h"

// The rows of a results table over the records a search kept, best first: which of them it
// shows, in what order, and as text to paste elsewhere.
namespace zarvell {

// Indexes into kept of the rows shown, in the order shown. Without equivalent orderings
// only the first of each choice the search found among them is shown. Sorted by a column,
// by its numbers (a range column by the names of the ranges, of names), stably (rows equal
// there stay best first), those without a figure last either way; with no column, or the
// arrangement, best first.
[[nodiscard]] std::vector<std::uint32_t> ArrangeTableRows(std::span<const ResultRecord> kept,
                                                          std::optional<RecordColumn> sortBy, bool descending,
                                                          bool hideEquivalents, RangeNames names = {});

// The same, with the first found of each choice already indexed (for records that arrive
// in parts); firstFound indexes all of kept.
[[nodiscard]] std::vector<std::uint32_t> ArrangeTableRows(std::span<const ResultRecord> kept,
                                                          const FirstFoundIndex& firstFound,
                                                          std::optional<RecordColumn> sortBy, bool descending,
                                                          bool hideEquivalents, RangeNames names = {});

// The rows given as tab-separated text with a heading line, each line ended by '\n': the
// columns' headings for a copy, then the cells as CopyCellText writes them (the ranges
// named from names).
[[nodiscard]] std::string TabSeparatedRows(std::span<const RecordColumn> columns, RecordKind kind,
                                           std::span<const ResultRecord* const> rows,
                                           const NumberSeparators& separators, RangeNames names = {});

}  // namespace zarvell
