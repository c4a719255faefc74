/*
 * Picks the run of rows the plot draws from the table's view, the rows that fit, the selection and
 * the previous run, and words the note that counts them from 1.
 */
#include "records/plot_rows.h"

#include <algorithm>

namespace zarvell {
namespace {

std::string Counted(std::size_t count, const NumberSeparators& separators)
{
    return FormatLine("%1.0n", {static_cast<double>(count)}, separators);
}

}  // namespace

RowRun PlotRowRun(std::size_t total, RowRun inView, std::size_t fitting, std::optional<std::size_t> selected,
                  std::optional<std::size_t> shownBefore)
{
    std::size_t first = std::min(inView.First, total);
    if (shownBefore && *shownBefore >= first && *shownBefore < total)
        first = *shownBefore;
    // Checking against First before subtracting keeps the unsigned difference from wrapping.
    const bool selectedInView = selected && *selected >= inView.First && *selected - inView.First < inView.Count &&
                                *selected < total;
    if (selectedInView && fitting > 0) {
        // A selection above the run becomes its first row, one below becomes its last: with first
        // 10, fitting 5 and selection 17, first becomes 13.
        if (*selected < first)
            first = *selected;
        else if (*selected - first >= fitting)
            first = *selected + 1 - fitting;
    }
    return {first, std::min(fitting, total - first)};
}

std::string PlotRowsNote(RowRun shown, std::size_t total, const NumberSeparators& separators)
{
    if (shown.Count == 0)
        return {};
    if (shown.Count == 1)
        return "row " + Counted(shown.First + 1, separators) + " of " + Counted(total, separators);
    return "rows " + Counted(shown.First + 1, separators) + "\u2013" + Counted(shown.First + shown.Count, separators) +
           " of " + Counted(total, separators);
}

}  // namespace zarvell
