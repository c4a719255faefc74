#include "app/results/record_cells.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "calc/deviation.h"
#include "records/ranking.h"

namespace zarvell {
namespace {

using enum RecordColumn;

int Decimals(RecordColumn column, RecordKind kind)
{
    switch (column) {
    case Target:
    case Nominal:
    case WorstLow:
    case WorstHigh:
        return kind == RecordKind::Divider ? 6 : kind == RecordKind::Psu ? 4 : 3;
    case NominalDeviation:
    case LowDeviation:
    case HighDeviation:
    case WorstError:
        return 3;
    case DistinctValues:
    case SearchOrder:
        return 0;
    default:
        return 2;
    }
}

QString FigureUnit(RecordKind kind)
{
    switch (kind) {
    case RecordKind::Value:
        return QStringLiteral(" (Ω)");
    case RecordKind::Psu:
        return QStringLiteral(" (V)");
    default:
        return QStringLiteral(" ratio");
    }
}

QString FormatCell(const ResultRecord& record, RecordColumn column, const NumberSeparators& separators, char directive)
{
    if (column == Arrangement) {
        const std::string_view caption = ArrangementCaption(record.Arrangement);
        return QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size()));
    }
    const double number = ColumnNumber(record, column);
    if (!std::isfinite(number))
        return {};
    const std::string format = "%1." + std::to_string(Decimals(column, record.Kind)) + directive;
    return QString::fromStdString(FormatLine(format, {number}, separators));
}

// The acceptance window's edge on one side, in per cent of the target.
double LimitPercent(const ResultRecord& record, bool high)
{
    return std::abs(DeviationPercent(high ? record.WindowHigh : record.WindowLow, record.Target));
}

double SideCloseness(double deviation, double limit)
{
    if (!std::isfinite(deviation) || !std::isfinite(limit))
        return 1.0;
    if (limit == 0.0)
        return deviation == 0.0 ? 0.0 : 1.0;
    return std::clamp(std::abs(deviation) / limit, 0.0, 1.0);
}

}  // namespace

QString ColumnHeading(RecordColumn column, RecordKind kind)
{
    switch (column) {
    case Arrangement: return QStringLiteral("Arrangement");
    case R1: return QStringLiteral("R1 (Ω)");
    case R1Tol: return QStringLiteral("R1 tol (%)");
    case R2: return QStringLiteral("R2 (Ω)");
    case R2Tol: return QStringLiteral("R2 tol (%)");
    case R3: return QStringLiteral("R3 (Ω)");
    case R3Tol: return QStringLiteral("R3 tol (%)");
    case Target: return QStringLiteral("Target") + FigureUnit(kind);
    case Nominal: return QStringLiteral("Nominal") + FigureUnit(kind);
    case WorstLow: return QStringLiteral("Worst low") + FigureUnit(kind);
    case WorstHigh: return QStringLiteral("Worst high") + FigureUnit(kind);
    case NominalDeviation: return QStringLiteral("Nominal dev. (%)");
    case LowDeviation: return QStringLiteral("Low dev. (%)");
    case HighDeviation: return QStringLiteral("High dev. (%)");
    case WorstError: return QStringLiteral("Worst error (%)");
    case MinInputImpedance: return QStringLiteral("Input Z min (Ω)");
    case MaxInputImpedance: return QStringLiteral("Input Z max (Ω)");
    case MinOutputImpedance: return QStringLiteral("Output Z min (Ω)");
    case MaxOutputImpedance: return QStringLiteral("Output Z max (Ω)");
    case MinCurrent: return QStringLiteral("Current min (µA)");
    case MaxCurrent: return QStringLiteral("Current max (µA)");
    case DistinctValues: return QStringLiteral("Distinct values");
    case SearchOrder: return QStringLiteral("Found as");
    }
    return {};
}

QString DisplayText(const ResultRecord& record, RecordColumn column, const NumberSeparators& separators)
{
    return FormatCell(record, column, separators, 'n');
}

QString CopyText(const ResultRecord& record, RecordColumn column, const NumberSeparators& separators)
{
    return FormatCell(record, column, separators, 'f');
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
        return std::max(low, high);
    default:
        return std::nullopt;
    }
}

QColor ClosenessColor(double closeness)
{
    const double hue = (1.0 - std::clamp(closeness, 0.0, 1.0)) * 120.0 / 360.0;
    return QColor::fromHsvF(static_cast<float>(hue), 0.35f, 1.0f);
}

}  // namespace zarvell
