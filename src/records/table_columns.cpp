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
// Where a design check is set, each part's power decides as much as its value does; where a
// board is named, so does the count of new values; where a yield is asked for, so does it.
constexpr std::array RequestedDecidingColumns{P1Power, P2Power, P3Power, NewValues, YieldPercent};

template <std::size_t N>
bool Holds(const std::array<RecordColumn, N>& columns, RecordColumn column)
{
    return std::find(columns.begin(), columns.end(), column) != columns.end();
}

std::vector<RecordColumn> TableOrder(RecordKind kind, ColumnSet set)
{
    const std::span<const RecordColumn> files = ColumnsFor(kind, set);
    std::vector<RecordColumn> columns(DecidingColumns.begin(), DecidingColumns.end());
    for (const RecordColumn column : RequestedDecidingColumns)
        if (std::find(files.begin(), files.end(), column) != files.end())
            columns.push_back(column);
    for (const RecordColumn column : files)
        if (!Holds(DecidingColumns, column) && !Holds(RequestedDecidingColumns, column))
            columns.push_back(column);
    return columns;
}

}  // namespace

std::span<const RecordColumn> TableColumnsFor(RecordKind kind, ColumnSet set)
{
    // Each set of each calculator, in the registry's order.
    static const std::vector<std::vector<RecordColumn>> Orders = [] {
        std::vector<std::vector<RecordColumn>> orders;
        for (const CalculatorDescription* calculator : Calculators())
            for (std::size_t index = 0; index < ColumnSetCount; ++index)
                orders.push_back(TableOrder(calculator->Kind, static_cast<ColumnSet>(index)));
        return orders;
    }();
    const auto registered = Calculators();
    const auto at = std::find(registered.begin(), registered.end(), &DescriptionOf(kind)) - registered.begin();
    return Orders[static_cast<std::size_t>(at) * ColumnSetCount + static_cast<std::size_t>(set)];
}

ColumnSet TableColumnSetOf(std::span<const ResultRecord> kept)
{
    if (kept.empty())
        return ColumnSet::Standard;
    ColumnSet set = std::isnan(kept.front().PartPower[0]) ? ColumnSet::Standard : ColumnSet::Extended;
    set = kept.front().NewValues < 0 ? set : WithBoardColumn(set);
    return std::isnan(kept.front().YieldPercent) ? set : WithYieldColumn(set);
}

}  // namespace zarvell
