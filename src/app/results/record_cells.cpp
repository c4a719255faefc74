/*
 * Turns one cell of a result record into what the window shows: text, a tooltip naming a part's
 * range, and a tint. Text and headings come from the column text functions and are only converted
 * to QString here. The tint takes two steps: Closeness measures a deviation against the acceptance
 * window, and ClosenessColor maps that figure to a colour. Nothing here keeps state.
 */
#include "app/results/record_cells.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "calc/deviation.h"
#include "records/column_text.h"
#include "records/ranking.h"

namespace zarvell {
namespace {

using enum RecordColumn;

QString FromUtf8(const std::string& text) { return QString::fromStdString(text); }

// The slot of a part's value or tolerance column, 0 for R1.
std::optional<std::size_t> PartSlot(RecordColumn column)
{
    switch (column) {
    case R1:
    case R1Tol:
        return 0;
    case R2:
    case R2Tol:
        return 1;
    case R3:
    case R3Tol:
        return 2;
    default:
        return std::nullopt;
    }
}

// The acceptance window's edge on one side, in per cent of the target.
double LimitPercent(const ResultRecord& record, bool high)
{
    // Deviations are signed, so the absolute value gives both edges as a distance from the target.
    return std::abs(DeviationPercent(high ? record.WindowHigh : record.WindowLow, record.Target));
}

// The share of the limit used up, from 0 to 1: a deviation of -2 against a limit of 5 gives 0.4,
// and one of 7 is clamped to 1. A figure that is not finite counts as at the limit.
double SideCloseness(double deviation, double limit)
{
    if (!std::isfinite(deviation) || !std::isfinite(limit))
        return 1.0;
    // An edge exactly on the target would divide by zero, so here only a zero deviation counts as
    // close.
    if (limit == 0.0)
        return deviation == 0.0 ? 0.0 : 1.0;
    return std::clamp(std::abs(deviation) / limit, 0.0, 1.0);
}

}  // namespace

QString PartToolTip(const ResultRecord& record, RecordColumn column, RangeNames names)
{
    const auto slot = PartSlot(column);
    if (!slot || static_cast<int>(*slot) >= record.PartCount)
        return {};
    // A negative range index marks a part that came from no range.
    if (record.PartRange[*slot] < 0)
        return QStringLiteral("Fixed value");
    const std::string* name = PartRangeName(record, *slot, names);
    if (name == nullptr)
        return {};
    if (name->empty())
        return QStringLiteral("Range: (no name)");
    return QStringLiteral("Range: ") + QString::fromStdString(*name);
}

QString HeadingText(RecordColumn column, RecordKind kind) { return FromUtf8(ColumnHeading(column, kind)); }

QString HeadingToolTip(RecordColumn column, RecordKind kind) { return FromUtf8(ColumnToolTipText(column, kind)); }

QString DisplayText(const ResultRecord& record, RecordColumn column, const NumberSeparators& separators)
{
    return FromUtf8(CellDisplayText(record, column, separators, true));
}

QString CopyText(const ResultRecord& record, RecordColumn column, const NumberSeparators& separators)
{
    return FromUtf8(CellDisplayText(record, column, separators, false));
}

std::optional<double> Closeness(const ResultRecord& record, RecordColumn column)
{
    const double low = SideCloseness(record.LowDeviation, LimitPercent(record, false));
    const double high = SideCloseness(record.HighDeviation, LimitPercent(record, true));
    switch (column) {
    case LowDeviation:
        return low;
    case HighDeviation:
        return high;
    case WorstError:
        // The worse side decides: 0.4 low and 0.7 high give 0.7.
        return std::max(low, high);
    default:
        return std::nullopt;
    }
}

QColor ClosenessColor(double closeness)
{
    // Hue as a fraction of the colour circle: closeness 0 gives 120 degrees (green), 0.5 gives 60
    // (yellow), 1 gives 0 (red).
    const double hue = (1.0 - std::clamp(closeness, 0.0, 1.0)) * 120.0 / 360.0;
    return QColor::fromHsvF(static_cast<float>(hue), 0.35f, 1.0f);
}

}  // namespace zarvell
