#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "library/number_format.h"

// Which rows of a results table the plot shows: those the table has in view, from its
// first on, as many as the plot fits, so that scrolling the table scrolls the plot; and the
// note that says which they are.
namespace zarvell {

// A run of a table's rows: the first, counted from 0, and how many.
struct RowRun {
    std::size_t First = 0;
    std::size_t Count = 0;

    friend bool operator==(const RowRun&, const RowRun&) = default;
};

// The rows the plot shows of a table of `total` rows that has `inView` in view: from the
// first in view on, `fitting` at most; moved just far enough to hold the selected row when
// the table has that in view too. `shownBefore` is the first row the plot showed last while
// the table's view was the same: the plot stays there as long as it holds the selected row,
// so that a click on one of its rows does not move the rows under the pointer.
[[nodiscard]] RowRun PlotRowRun(std::size_t total, RowRun inView, std::size_t fitting,
                                std::optional<std::size_t> selected,
                                std::optional<std::size_t> shownBefore = std::nullopt);

// The note on the plot: "rows 1–14 of 18,581", counted from 1; "row 3 of 3" for one row;
// empty for none.
[[nodiscard]] std::string PlotRowsNote(RowRun shown, std::size_t total, const NumberSeparators& separators);

}  // namespace zarvell
