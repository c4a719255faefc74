#include "records/table_columns.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace zarvell {
namespace {

using enum RecordColumn;

constexpr std::array DecidingColumns{Arrangement, R1,         R1Tol,        R2,           R2Tol,        R3,
                                     R3Tol,       WorstError, NominalDeviation, LowDeviation, HighDeviation};

std::vector<RecordColumn> TableOrder(RecordKind kind, ColumnSet set)
{
    std::vector<RecordColumn> columns(DecidingColumns.begin(), DecidingColumns.end());
    for (const RecordColumn column : ColumnsFor(kind, set))
        if (std::find(DecidingColumns.begin(), DecidingColumns.end(), column) == DecidingColumns.end())
            columns.push_back(column);
    return columns;
}

}  // namespace

std::span<const RecordColumn> TableColumnsFor(RecordKind kind, ColumnSet set)
{
    using enum ColumnSet;
    // In RecordKind's order, standard then extended.
    static const std::array<std::vector<RecordColumn>, 6> Orders{
        TableOrder(RecordKind::Divider, Standard), TableOrder(RecordKind::Value, Standard),
        TableOrder(RecordKind::Psu, Standard),     TableOrder(RecordKind::Divider, Extended),
        TableOrder(RecordKind::Value, Extended),   TableOrder(RecordKind::Psu, Extended)};
    return Orders[static_cast<std::size_t>(kind) + (set == Extended ? 3 : 0)];
}

ColumnSet TableColumnSetOf(std::span<const ResultRecord> kept)
{
    return kept.empty() || std::isnan(kept.front().PartPower[0]) ? ColumnSet::Standard : ColumnSet::Extended;
}

}  // namespace zarvell
