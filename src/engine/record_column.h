#pragma once

#include <cstddef>

namespace zarvell {

// The fields of a result record as columns of a table, a CSV file or a JSON object. The
// names are stable: scripts read them.
enum class RecordColumn {
    Arrangement,
    R1,
    R1Tol,
    R2,
    R2Tol,
    R3,
    R3Tol,
    Target,
    Nominal,
    WorstLow,
    WorstHigh,
    NominalDeviation,
    LowDeviation,
    HighDeviation,
    WorstError,
    MinInputImpedance,
    MaxInputImpedance,
    MinOutputImpedance,
    MaxOutputImpedance,
    MinCurrent,
    MaxCurrent,
    DistinctValues,
    SearchOrder,
    P1Power,
    P2Power,
    P3Power,
    R1Range,
    R2Range,
    R3Range,
    NewValues,
};

// Which columns a file gets: the standard ones, or those followed by the figures of the
// design checks (power per resistor) and each part's range, which a file gets only on
// request so that files written without them stay as they were; either of them followed by
// the count of new values where a board was named.
enum class ColumnSet { Standard, Extended, StandardWithBoard, ExtendedWithBoard };

[[nodiscard]] constexpr bool HasDesignColumns(ColumnSet set)
{
    return set == ColumnSet::Extended || set == ColumnSet::ExtendedWithBoard;
}
[[nodiscard]] constexpr bool HasBoardColumn(ColumnSet set)
{
    return set == ColumnSet::StandardWithBoard || set == ColumnSet::ExtendedWithBoard;
}
[[nodiscard]] constexpr ColumnSet WithBoardColumn(ColumnSet set)
{
    return HasDesignColumns(set) ? ColumnSet::ExtendedWithBoard : ColumnSet::StandardWithBoard;
}
inline constexpr std::size_t ColumnSetCount = 4;

}  // namespace zarvell
