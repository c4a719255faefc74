#pragma once

#include <optional>

#include "engine/arrangement.h"
#include "engine/result_sink.h"

namespace zarvell {

// Writes the heading of the results and its empty line. When no arrangement of the tab
// is selected (dividerTab: one of the five divider arrangements, else one of the three
// resistor-value ones) it adds an empty line and "Unknown option selected..." and
// returns nothing: there is nothing to search.
[[nodiscard]] std::optional<ArrangementKind> AddResultsHeading(ResultSink& sink,
                                                            const std::optional<ArrangementKind>& selected,
                                                            bool dividerTab);

}  // namespace zarvell
