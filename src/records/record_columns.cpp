/*
 * Reads records column by column: which columns a calculator shows, a column's name, its number
 * and its plain text. ColumnNumber is the single switch from a column to the record's field and
 * converts units on the way; it marks an absent figure with NoFigure, which CellText turns into an
 * empty string. Range columns bypass it: RangeColumnSlot finds the part's slot, and PartRangeName
 * the name behind the record's index.
 */
#include "records/record_columns.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "calculators/calculator_registry.h"
#include "records/ranking.h"
#include "library/plain_number.h"

namespace zarvell {
namespace {

using enum RecordColumn;

// A column's position here is the slot RangeColumnSlot returns, so the order must stay R1, R2, R3.
constexpr std::array RangeColumns{R1Range, R2Range, R3Range};
constexpr std::array DesignColumns{P1Power, P2Power, P3Power, R1Range, R2Range, R3Range};

// A calculator's standard columns with those the set adds after them: the design checks'
// and the ranges', then the count of new values, the builds the stock allows and the yield.
std::vector<RecordColumn> ColumnsOfSet(std::span<const RecordColumn> standard, ColumnSet set)
{
    std::vector<RecordColumn> columns(standard.begin(), standard.end());
    // Each group is asked for separately, so one set can add several.
    if (HasDesignColumns(set))
        columns.insert(columns.end(), DesignColumns.begin(), DesignColumns.end());
    if (HasBoardColumn(set))
        columns.push_back(NewValues);
    if (HasStockColumn(set))
        columns.push_back(BuildsPossible);
    if (HasYieldColumn(set))
        columns.push_back(YieldPercent);
    return columns;
}

// In RecordColumn's order, as ColumnName indexes it directly by the enum value.
constexpr std::array<std::string_view, 35> Names{
    "arrangement", "r1_ohm", "r1_tol_pct", "r2_ohm", "r2_tol_pct", "r3_ohm", "r3_tol_pct", "target", "nominal",
    "worst_low", "worst_high", "nominal_dev_pct", "low_dev_pct", "high_dev_pct", "worst_error_pct",
    "input_impedance_min_ohm", "input_impedance_max_ohm", "output_impedance_min_ohm", "output_impedance_max_ohm",
    "current_min_ua", "current_max_ua", "distinct_values", "search_order", "p1_w", "p2_w", "p3_w", "r1_range",
    "r2_range", "r3_range", "new_values", "yield_pct", "builds_possible", "gain_nominal", "gain_low", "gain_high"};

double PartNumber(const ResultRecord& record, std::size_t slot, bool tolerance)
{
    // Slots from PartCount on belong to no part of this arrangement, so their contents are not
    // read.
    if (static_cast<int>(slot) >= record.PartCount)
        return NoFigure;
    const TResistor& part = record.Parts[slot];
    // Tol is a fraction: 0.01 reads as 1 %.
    return tolerance ? part.Tol * 100.0 : part.Value;
}

}  // namespace

std::span<const RecordColumn> ColumnsFor(RecordKind kind, ColumnSet set)
{
    const CalculatorDescription& calculator = DescriptionOf(kind);
    if (set == ColumnSet::Standard)
        return calculator.Columns;
    // Each set of each calculator, in the registry's order.
    static const std::vector<std::vector<RecordColumn>> Sets = [] {
        // Built on the first call and not changed afterwards, so the spans handed out keep
        // pointing at valid columns.
        std::vector<std::vector<RecordColumn>> all;
        for (const CalculatorDescription* each : Calculators())
            for (std::size_t index = 0; index < ColumnSetCount; ++index)
                all.push_back(ColumnsOfSet(each->Columns, static_cast<ColumnSet>(index)));
        return all;
    }();
    const auto registered = Calculators();
    // The search compares addresses, so DescriptionOf has to return the very object that
    // Calculators lists.
    const auto at = std::find(registered.begin(), registered.end(), &calculator) - registered.begin();
    // The sets lie calculator by calculator: position 1 with set value 2 is entry ColumnSetCount +
    // 2.
    return Sets[static_cast<std::size_t>(at) * ColumnSetCount + static_cast<std::size_t>(set)];
}

std::string_view ColumnName(RecordColumn column) { return Names[static_cast<std::size_t>(column)]; }

double ColumnNumber(const ResultRecord& record, RecordColumn column)
{
    switch (column) {
    case R1: return PartNumber(record, 0, false);
    case R1Tol: return PartNumber(record, 0, true);
    case R2: return PartNumber(record, 1, false);
    case R2Tol: return PartNumber(record, 1, true);
    case R3: return PartNumber(record, 2, false);
    case R3Tol: return PartNumber(record, 2, true);
    case Target: return record.Target;
    // The gain columns read the same fields as the figure columns and differ only in their
    // wording.
    case Nominal:
    case GainNominal: return record.Nominal;
    case WorstLow:
    case GainLow: return record.WorstLow;
    case WorstHigh:
    case GainHigh: return record.WorstHigh;
    case NominalDeviation: return record.NominalDeviation;
    case LowDeviation: return record.LowDeviation;
    case HighDeviation: return record.HighDeviation;
    case WorstError: return WorstErrorPercent(record);
    case MinInputImpedance: return record.MinInputImpedance;
    case MaxInputImpedance: return record.MaxInputImpedance;
    case MinOutputImpedance: return record.MinOutputImpedance;
    case MaxOutputImpedance: return record.MaxOutputImpedance;
    // Amperes become microamps: 0.000036 reads as 36.
    case MinCurrent: return record.MinCurrent * 1e6;
    case MaxCurrent: return record.MaxCurrent * 1e6;
    case DistinctValues: return record.DistinctValues;
    // Stored from 0, shown from 1.
    case SearchOrder: return static_cast<double>(record.SearchOrder + 1);
    case P1Power: return record.PartPower[0];
    case P2Power: return record.PartPower[1];
    case P3Power: return record.PartPower[2];
    // A negative count is treated as no figure, unlike 0, which is a real count.
    case NewValues: return record.NewValues < 0 ? NoFigure : record.NewValues;
    case YieldPercent: return record.YieldPercent;
    case BuildsPossible: return record.BuildsPossible;
    default: return NoFigure;
    }
}

std::optional<std::size_t> RangeColumnSlot(RecordColumn column)
{
    const auto found = std::find(RangeColumns.begin(), RangeColumns.end(), column);
    if (found == RangeColumns.end())
        return std::nullopt;
    return static_cast<std::size_t>(found - RangeColumns.begin());
}

const std::string* PartRangeName(const ResultRecord& record, std::size_t slot, RangeNames names)
{
    if (slot >= record.PartRange.size() || static_cast<int>(slot) >= record.PartCount)
        return nullptr;
    const std::int32_t range = record.PartRange[slot];
    // A negative index marks a fixed part, and testing it first keeps it from turning into a huge
    // unsigned number in the second comparison.
    if (range < 0 || static_cast<std::size_t>(range) >= names.size())
        return nullptr;
    // The pointer refers to the caller's names and is valid only as long as they are.
    return &names[static_cast<std::size_t>(range)];
}

std::string CellText(const ResultRecord& record, RecordColumn column, RangeNames names)
{
    if (column == Arrangement)
        return std::string(ArrangementCaption(record.Arrangement));
    if (const auto slot = RangeColumnSlot(column)) {
        const std::string* name = PartRangeName(record, *slot, names);
        return name ? *name : std::string();
    }
    const double number = ColumnNumber(record, column);
    // Infinity is left out as well as NaN, so the cell holds a finite number or nothing.
    if (!std::isfinite(number))
        return {};
    return PlainNumberText(number);
}

}  // namespace zarvell
