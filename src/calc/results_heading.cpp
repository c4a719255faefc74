/*
 * Writes the results heading first and then hands back the selected arrangement if it suits the
 * tab, so a rejected selection still leaves the heading above its message.
 */
#include "calc/results_heading.h"

namespace zarvell {

std::optional<ArrangementKind> AddResultsHeading(ResultSink& sink, const std::optional<ArrangementKind>& selected,
                                              bool dividerTab)
{
    sink.AddResult("The following acceptable results were found:");
    sink.AddResult("");
    if (selected && IsDividerArrangement(*selected) == dividerTab)
        return selected;
    sink.AddResult("");
    sink.AddResult("Unknown option selected...");
    return std::nullopt;
}

}  // namespace zarvell
