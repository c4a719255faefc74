/*
 * Passes the core's heading, tool tip and cell texts on as QString, and turns a closeness into a
 * cell's tint.
 */
#include "app/results/cell_strings.h"

#include <algorithm>

namespace zarvell {

QString ColumnHeading(RecordColumn column, RecordKind kind)
{
    return QString::fromStdString(ColumnHeadingText(column, kind));
}

QString ColumnToolTip(RecordColumn column, RecordKind kind)
{
    return QString::fromStdString(ColumnToolTipText(column, kind));
}

QString DisplayText(const ResultRecord& record, RecordColumn column, const NumberSeparators& separators,
                    RangeNames names)
{
    return QString::fromStdString(DisplayCellText(record, column, separators, names));
}

QString PartToolTip(const ResultRecord& record, RecordColumn column, RangeNames names)
{
    return QString::fromStdString(PartRangeToolTip(record, column, names));
}

QColor ClosenessColor(double closeness)
{
    // Closeness 0 gives hue 1/3 (green), 0.5 gives 1/6 (yellow) and 1 gives 0 (red); figures
    // beyond 0 to 1 take the nearer end's colour.
    const double hue = (1.0 - std::clamp(closeness, 0.0, 1.0)) * 120.0 / 360.0;
    return QColor::fromHsvF(static_cast<float>(hue), 0.35f, 1.0f);
}

}  // namespace zarvell
