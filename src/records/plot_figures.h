#pragma once

#include <span>
#include <string>
#include <vector>

#include "library/number_format.h"
#include "engine/result_record.h"

// The figures of the plot of the best combinations, apart from how it is drawn: each row a
// bar from its worst-case low to its worst-case high, labelled with its resistors, on a
// scale that fits the bars, the target and the acceptance window's edges that lie near.
// The window draws them with QPainter, the browser page on a canvas.
namespace zarvell {

// The quantity on the scale, with its unit.
[[nodiscard]] std::string PlotAxisTitle(RecordKind kind);

// The row's resistors in slot order, as the table's R1, R2 and R3 name them, each as short
// as it reads exactly: "4,700 / 10,000", "4.7 / 0.22".
[[nodiscard]] std::string PlotPartsLabel(const ResultRecord& record, const NumberSeparators& separators);

// A bar's worst-case low and high.
struct PlotSpan {
    double Low = 0.0;
    double High = 0.0;
};

// The figures at the scale's two ends.
struct PlotScale {
    double Low = 0.0;
    double High = 1.0;
};

// The scale for the bars shown: it spans them and the target, and the window's edges that
// lie near them (one farther off is marked at the border instead, so that a wide window does
// not shrink the bars to a strip), with a little room at both ends.
[[nodiscard]] PlotScale FitPlotScale(std::span<const PlotSpan> spans, double target, double windowLow,
                                     double windowHigh);

// The step between the scale's ticks: 1, 2 or 5 times a power of ten, about five steps.
[[nodiscard]] double PlotTickStep(const PlotScale& scale);

// The figures of the scale's ticks, in steps of PlotTickStep, from left to right.
[[nodiscard]] std::vector<double> PlotTickValues(const PlotScale& scale);

// A figure of the scale as its labels write it, with as many decimals as the step needs.
[[nodiscard]] std::string PlotScaleText(const PlotScale& scale, double value, const NumberSeparators& separators);

}  // namespace zarvell
