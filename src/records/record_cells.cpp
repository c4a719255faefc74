#include "records/record_cells.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "library/deviation.h"

namespace zarvell {
namespace {

using enum RecordColumn;

}  // namespace

int ColumnDecimals(RecordColumn column, RecordKind kind)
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

namespace {

std::string FigureUnit(RecordKind kind)
{
    switch (kind) {
    case RecordKind::Value:
        return " (Ω)";
    case RecordKind::Psu:
        return " (V)";
    default:
        return " ratio";
    }
}

std::string FormatCell(const ResultRecord& record, RecordColumn column, const NumberSeparators& separators, char directive)
{
    if (column == Arrangement)
        return std::string(ArrangementCaption(record.Arrangement));
    const double number = ColumnNumber(record, column);
    if (!std::isfinite(number))
        return {};
    const std::string format = "%1." + std::to_string(ColumnDecimals(column, record.Kind)) + directive;
    return FormatLine(format, {number}, separators);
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

std::string PartRangeToolTip(const ResultRecord& record, RecordColumn column, RangeNames names)
{
    const auto slot = PartSlot(column);
    if (!slot || static_cast<int>(*slot) >= record.PartCount)
        return {};
    if (record.PartRange[*slot] < 0)
        return "Fixed value";
    const std::string* name = PartRangeName(record, *slot, names);
    if (name == nullptr)
        return {};
    if (name->empty())
        return "Range: (no name)";
    return "Range: " + *name;
}

std::string ColumnHeadingText(RecordColumn column, RecordKind kind)
{
    switch (column) {
    case Arrangement: return "Arrangement";
    case R1: return "R1 (Ω)";
    case R1Tol: return "R1 tol (%)";
    case R2: return "R2 (Ω)";
    case R2Tol: return "R2 tol (%)";
    case R3: return "R3 (Ω)";
    case R3Tol: return "R3 tol (%)";
    case Target: return std::string("Target") + FigureUnit(kind);
    case Nominal: return std::string("Nominal") + FigureUnit(kind);
    case WorstLow: return std::string("Worst low") + FigureUnit(kind);
    case WorstHigh: return std::string("Worst high") + FigureUnit(kind);
    case NominalDeviation: return "Nominal dev. (%)";
    case LowDeviation: return "Low dev. (%)";
    case HighDeviation: return "High dev. (%)";
    case WorstError: return "Worst error (%)";
    case MinInputImpedance: return "Input Z min (Ω)";
    case MaxInputImpedance: return "Input Z max (Ω)";
    case MinOutputImpedance: return "Output Z min (Ω)";
    case MaxOutputImpedance: return "Output Z max (Ω)";
    case MinCurrent: return "Current min (µA)";
    case MaxCurrent: return "Current max (µA)";
    case DistinctValues: return "Distinct values";
    case SearchOrder: return "Found #";
    case P1Power: return "P1 (W)";
    case P2Power: return "P2 (W)";
    case P3Power: return "P3 (W)";
    case R1Range: return "R1 range";
    case R2Range: return "R2 range";
    case R3Range: return "R3 range";
    }
    return {};
}

namespace {

// What a column holds, after its heading in full.
std::string ColumnMeaning(RecordColumn column)
{
    switch (column) {
    case Arrangement: return "how the resistors are connected";
    case R1:
    case R2:
    case R3: return "the part's resistance";
    case R1Tol:
    case R2Tol:
    case R3Tol: return "the part's tolerance";
    case Target: return "the figure asked for";
    case Nominal: return "the figure with every part at its value";
    case WorstLow: return "the lowest figure the tolerances allow";
    case WorstHigh: return "the highest figure the tolerances allow";
    case NominalDeviation: return "the nominal figure's error, in % of the target";
    case LowDeviation: return "the worst low's error, in % of the target";
    case HighDeviation: return "the worst high's error, in % of the target";
    case WorstError: return "the larger of the low and high deviations, in % of the target";
    case MinInputImpedance:
    case MaxInputImpedance: return "the divider's resistance seen from its input";
    case MinOutputImpedance:
    case MaxOutputImpedance: return "the divider's resistance seen from its output";
    case MinCurrent:
    case MaxCurrent: return "the current through the divider";
    case DistinctValues: return "how many different resistor values the parts use";
    case SearchOrder: return "the n-th combination the search found";
    case P1Power:
    case P2Power:
    case P3Power: return "the part's highest dissipation over the corners of the tolerances";
    case R1Range:
    case R2Range:
    case R3Range: return "the range of the list the part came from";
    }
    return {};
}

// The heading without abbreviations.
std::string FullHeading(RecordColumn column, RecordKind kind)
{
    switch (column) {
    case R1Tol: return "R1 tolerance (%)";
    case R2Tol: return "R2 tolerance (%)";
    case R3Tol: return "R3 tolerance (%)";
    case NominalDeviation: return "Nominal deviation (%)";
    case LowDeviation: return "Low deviation (%)";
    case HighDeviation: return "High deviation (%)";
    case MinInputImpedance: return "Input impedance, minimum (Ω)";
    case MaxInputImpedance: return "Input impedance, maximum (Ω)";
    case MinOutputImpedance: return "Output impedance, minimum (Ω)";
    case MaxOutputImpedance: return "Output impedance, maximum (Ω)";
    case MinCurrent: return "Current, minimum (µA)";
    case MaxCurrent: return "Current, maximum (µA)";
    case SearchOrder: return "Place in search order";
    case P1Power: return "R1 power, worst case (W)";
    case P2Power: return "R2 power, worst case (W)";
    case P3Power: return "R3 power, worst case (W)";
    default: return ColumnHeadingText(column, kind);
    }
}

}  // namespace

std::string ColumnToolTipText(RecordColumn column, RecordKind kind)
{
    return FullHeading(column, kind) + ": " + ColumnMeaning(column);
}

std::string DisplayCellText(const ResultRecord& record, RecordColumn column, const NumberSeparators& separators)
{
    return FormatCell(record, column, separators, 'n');
}

std::string CopyCellText(const ResultRecord& record, RecordColumn column, const NumberSeparators& separators)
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

}  // namespace zarvell
