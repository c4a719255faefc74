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
    case P1Power:
    case P2Power:
    case P3Power:
        return 4;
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

QString PartToolTip(const ResultRecord& record, RecordColumn column, RangeNames names)
{
    const auto slot = PartSlot(column);
    if (!slot || static_cast<int>(*slot) >= record.PartCount)
        return {};
    if (record.PartRange[*slot] < 0)
        return QStringLiteral("Fixed value");
    const std::string* name = PartRangeName(record, *slot, names);
    if (name == nullptr)
        return {};
    if (name->empty())
        return QStringLiteral("Range: (no name)");
    return QStringLiteral("Range: ") + QString::fromStdString(*name);
}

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
    case SearchOrder: return QStringLiteral("Found #");
    case P1Power: return QStringLiteral("P1 (W)");
    case P2Power: return QStringLiteral("P2 (W)");
    case P3Power: return QStringLiteral("P3 (W)");
    case R1Range: return QStringLiteral("R1 range");
    case R2Range: return QStringLiteral("R2 range");
    case R3Range: return QStringLiteral("R3 range");
    }
    return {};
}

namespace {

// What a column holds, after its heading in full.
QString ColumnMeaning(RecordColumn column)
{
    switch (column) {
    case Arrangement: return QStringLiteral("how the resistors are connected");
    case R1:
    case R2:
    case R3: return QStringLiteral("the part's resistance");
    case R1Tol:
    case R2Tol:
    case R3Tol: return QStringLiteral("the part's tolerance");
    case Target: return QStringLiteral("the figure asked for");
    case Nominal: return QStringLiteral("the figure with every part at its value");
    case WorstLow: return QStringLiteral("the lowest figure the tolerances allow");
    case WorstHigh: return QStringLiteral("the highest figure the tolerances allow");
    case NominalDeviation: return QStringLiteral("the nominal figure's error, in % of the target");
    case LowDeviation: return QStringLiteral("the worst low's error, in % of the target");
    case HighDeviation: return QStringLiteral("the worst high's error, in % of the target");
    case WorstError: return QStringLiteral("the larger of the low and high deviations, in % of the target");
    case MinInputImpedance:
    case MaxInputImpedance: return QStringLiteral("the divider's resistance seen from its input");
    case MinOutputImpedance:
    case MaxOutputImpedance: return QStringLiteral("the divider's resistance seen from its output");
    case MinCurrent:
    case MaxCurrent: return QStringLiteral("the current through the divider");
    case DistinctValues: return QStringLiteral("how many different resistor values the parts use");
    case SearchOrder: return QStringLiteral("the n-th combination the search found");
    case P1Power:
    case P2Power:
    case P3Power: return QStringLiteral("the part's highest dissipation over the corners of the tolerances");
    case R1Range:
    case R2Range:
    case R3Range: return QStringLiteral("the range of the list the part came from");
    }
    return {};
}

// The heading without abbreviations.
QString FullHeading(RecordColumn column, RecordKind kind)
{
    switch (column) {
    case R1Tol: return QStringLiteral("R1 tolerance (%)");
    case R2Tol: return QStringLiteral("R2 tolerance (%)");
    case R3Tol: return QStringLiteral("R3 tolerance (%)");
    case NominalDeviation: return QStringLiteral("Nominal deviation (%)");
    case LowDeviation: return QStringLiteral("Low deviation (%)");
    case HighDeviation: return QStringLiteral("High deviation (%)");
    case MinInputImpedance: return QStringLiteral("Input impedance, minimum (Ω)");
    case MaxInputImpedance: return QStringLiteral("Input impedance, maximum (Ω)");
    case MinOutputImpedance: return QStringLiteral("Output impedance, minimum (Ω)");
    case MaxOutputImpedance: return QStringLiteral("Output impedance, maximum (Ω)");
    case MinCurrent: return QStringLiteral("Current, minimum (µA)");
    case MaxCurrent: return QStringLiteral("Current, maximum (µA)");
    case SearchOrder: return QStringLiteral("Place in search order");
    case P1Power: return QStringLiteral("R1 power, worst case (W)");
    case P2Power: return QStringLiteral("R2 power, worst case (W)");
    case P3Power: return QStringLiteral("R3 power, worst case (W)");
    default: return ColumnHeading(column, kind);
    }
}

}  // namespace

QString ColumnToolTip(RecordColumn column, RecordKind kind)
{
    return FullHeading(column, kind) + QStringLiteral(": ") + ColumnMeaning(column);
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
