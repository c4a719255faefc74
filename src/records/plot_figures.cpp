/*
 * Works out what a plot of tolerance bars needs: axis title, part labels, scale, ticks and tick
 * texts. FitPlotScale comes first, and its result feeds the tick functions, which share one step
 * so that the ticks and the decimals of their texts agree.
 */
#include "records/plot_figures.h"

#include "calculators/calculator_registry.h"

#include <algorithm>
#include <cmath>

namespace zarvell {
namespace {

// Share of the scale's span left free at each end.
constexpr double RangePadding = 0.05;
// A window edge this near the bars, in bar spans, is taken into the scale.
constexpr double EdgeReach = 0.5;
constexpr int TickCount = 5;
// Bounds the loop over the ticks, whatever the scale.
constexpr int MaxTicks = 20;

void Widen(double& low, double& high, double value)
{
    if (!std::isfinite(value))
        return;
    low = std::min(low, value);
    high = std::max(high, value);
}

// A scale step of 1, 2 or 5 times a power of ten giving about `count` steps over span.
double NiceStep(double span, int count)
{
    // A span of 7 in 5 steps gives 1.4, which is rounded up to 2.
    const double raw = span / count;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double factor : {1.0, 2.0, 5.0})
        if (raw <= factor * power)
            return factor * power;
    return 10.0 * power;
}

// A resistance as short as it reads exactly: "4,700", "4.7", "0.22".
std::string ValueText(double ohms, const NumberSeparators& separators)
{
    std::string text = FormatLine("%1.3n", {ohms}, separators);
    const std::string& decimal = separators.Decimal;
    // Zeros are cut only behind a decimal separator: "4.700" becomes "4.7", but the zeros of a
    // whole number must stay.
    if (decimal.empty() || text.find(decimal) == std::string::npos)
        return text;
    while (text.ends_with('0'))
        text.pop_back();
    if (text.ends_with(decimal))
        text.resize(text.size() - decimal.size());
    return text;
}

}  // namespace

std::string PlotAxisTitle(RecordKind kind) { return std::string(DescriptionOf(kind).Figure.PlotAxis); }

std::string PlotPartsLabel(const ResultRecord& record, const NumberSeparators& separators)
{
    std::string label;
    for (int slot = 0; slot < record.PartCount; ++slot)
        label += (slot == 0 ? "" : " / ") + ValueText(record.Parts[static_cast<std::size_t>(slot)].Value, separators);
    return label;
}

PlotScale FitPlotScale(std::span<const PlotSpan> spans, double target, double windowLow, double windowHigh)
{
    // Starts inside out, so the first finite value sets both ends.
    double low = HUGE_VAL, high = -HUGE_VAL;
    for (const PlotSpan& span : spans) {
        Widen(low, high, span.Low);
        Widen(low, high, span.High);
    }
    Widen(low, high, target);
    // True only when no bar and no target is finite; the window alone then sets the scale.
    if (!(low <= high)) {
        Widen(low, high, windowLow);
        Widen(low, high, windowHigh);
    }
    // With bars from 10 to 12 the reach is 1, so a lower edge at 9.2 is taken in and one at 8.5 is
    // left out. A distant edge would squeeze the bars together.
    const double reach = (high - low) * EdgeReach;
    for (const double edge : {windowLow, windowHigh})
        if (std::isfinite(edge) && edge >= low - reach && edge <= high + reach)
            Widen(low, high, edge);
    // A scale without width would give a step of zero. A single value of 100 is widened to 99.9
    // and 100.1, and no finite value at all gives -1 to 1.
    if (!(low < high)) {
        const double centre = low <= high ? low : 0.0;
        const double half = centre == 0.0 ? 1.0 : std::abs(centre) * 1e-3;
        low = centre - half;
        high = centre + half;
    }
    const double padding = (high - low) * RangePadding;
    return {low - padding, high + padding};
}

double PlotTickStep(const PlotScale& scale) { return NiceStep(scale.High - scale.Low, TickCount); }

std::vector<double> PlotTickValues(const PlotScale& scale)
{
    const double step = PlotTickStep(scale);
    std::vector<double> ticks;
    // Ticks are multiples of the step, counted from the first one inside the scale, so rounding
    // errors do not add up.
    const double first = std::ceil(scale.Low / step);
    for (int n = 0; n < MaxTicks; ++n) {
        const double value = (first + n) * step;
        if (value > scale.High)
            break;
        // A tick that misses zero by rounding is set to 0, so it cannot show as "-0".
        ticks.push_back(std::abs(value) < step * 1e-9 ? 0.0 : value);
    }
    return ticks;
}

std::string PlotScaleText(const PlotScale& scale, double value, const NumberSeparators& separators)
{
    // A step of 0.5 needs 1 decimal and one of 0.02 needs 2; steps of 1 and more need none.
    const int decimals = std::max(0, static_cast<int>(std::ceil(-std::log10(PlotTickStep(scale)))));
    return FormatLine("%1." + std::to_string(decimals) + "n", {value}, separators);
}

}  // namespace zarvell
