/*
 * Gives the order of the table's columns for a kind of record: the deciding ones first, then
 * whatever else ColumnsFor lists, in its own order.
 */
#include "app/results/table_columns.h"

#include <algorithm>
#include <array>
#include <vector>

namespace zarvell {
namespace {

using enum RecordColumn;

constexpr std::array DecidingColumns{Arrangement, R1,         R1Tol,        R2,           R2Tol,        R3,
                                     R3Tol,       WorstError, NominalDeviation, LowDeviation, HighDeviation};

std::vector<RecordColumn> TableOrder(RecordKind kind)
{
    // These go in for every kind; the search below keeps them from being added twice.
    std::vector<RecordColumn> columns(DecidingColumns.begin(), DecidingColumns.end());
    for (const RecordColumn column : ColumnsFor(kind))
        if (std::ranges::find(DecidingColumns, column) == DecidingColumns.end())
            columns.push_back(column);
    return columns;
}

}  // namespace

std::span<const RecordColumn> TableColumnsFor(RecordKind kind)
{
    // In RecordKind's order.
    static const std::array<std::vector<RecordColumn>, 3> Orders{
        TableOrder(RecordKind::Divider), TableOrder(RecordKind::Value), TableOrder(RecordKind::Psu)};
    // The kind's number is the index, so Orders must follow any change to RecordKind. The orders
    // are built once, so the span stays valid after the call.
    return Orders[static_cast<std::size_t>(kind)];
}

}  // namespace zarvell
