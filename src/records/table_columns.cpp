#include "records/table_columns.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "calculators/calculator_registry.h"

namespace zarvell {
namespace {

using enum RecordColumn;

constexpr std::array DecidingColumns{Arrangement, R1,         R1Tol,        R2,           R2Tol,        R3,
                                     R3Tol,       WorstError, NominalDeviation, LowDeviation, HighDeviation};
// Where a design check is set, each part's power decides as much as its value does.
constexpr std::array PowerColumns{P1Power, P2Power, P3Power};

template <std::size_t N>
bool Holds(const std::array<RecordColumn, N>& columns, RecordColumn column)
{
    return std::find(columns.begin(), columns.end(), column) != columns.end();
}

std::vector<RecordColumn> TableOrder(RecordKind kind, ColumnSet set)
{
    const std::span<const RecordColumn> files = ColumnsFor(kind, set);
    std::vector<RecordColumn> columns(DecidingColumns.begin(), DecidingColumns.end());
    for (const RecordColumn column : PowerColumns)
        if (std::find(files.begin(), files.end(), column) != files.end())
            columns.push_back(column);
    for (const RecordColumn column : files)
        if (!Holds(DecidingColumns, column) && !Holds(PowerColumns, column))
            columns.push_back(column);
    return columns;
}

}  // namespace

std::span<const RecordColumn> TableColumnsFor(RecordKind kind, ColumnSet set)
{
    // Standard then extended for each calculator, in the registry's order.
    static const std::vector<std::vector<RecordColumn>> Orders = [] {
        std::vector<std::vector<RecordColumn>> orders;
        for (const CalculatorDescription* calculator : Calculators())
            for (const ColumnSet each : {ColumnSet::Standard, ColumnSet::Extended})
                orders.push_back(TableOrder(calculator->Kind, each));
        return orders;
    }();
    const auto registered = Calculators();
    const auto at = std::find(registered.begin(), registered.end(), &DescriptionOf(kind)) - registered.begin();
    return Orders[static_cast<std::size_t>(at) * 2 + (set == ColumnSet::Extended ? 1 : 0)];
}

ColumnSet TableColumnSetOf(std::span<const ResultRecord> kept)
{
    return kept.empty() || std::isnan(kept.front().PartPower[0]) ? ColumnSet::Standard : ColumnSet::Extended;
}

}  // namespace zarvell
