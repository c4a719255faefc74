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
    YieldPercent,
    BuildsPossible,
    // An amplifier's figures, under the names its files give them.
    GainNominal,
    GainLow,
    GainHigh,
};

// Which columns a file gets: the standard ones, or those followed by the figures of the
// design checks (power per resistor) and each part's range, which a file gets only on
// request so that files written without them stay as they were; either of them followed by
// the count of new values where a board was named, the builds the stock allows where the
// list counts its parts, then the yield where one was asked for. The sets are flags: design
// columns 1, board 2, yield 4, stock 8.
enum class ColumnSet {
    Standard,
    Extended,
    StandardWithBoard,
    ExtendedWithBoard,
    StandardWithYield,
    ExtendedWithYield,
    StandardWithBoardAndYield,
    ExtendedWithBoardAndYield,
    StandardWithStock,
    ExtendedWithStock,
    StandardWithBoardAndStock,
    ExtendedWithBoardAndStock,
    StandardWithYieldAndStock,
    ExtendedWithYieldAndStock,
    StandardWithBoardYieldAndStock,
    ExtendedWithBoardYieldAndStock,
};

namespace detail {
constexpr int DesignFlag = 1, BoardFlag = 2, YieldFlag = 4, StockFlag = 8;
[[nodiscard]] constexpr bool HasFlag(ColumnSet set, int flag) { return (static_cast<int>(set) & flag) != 0; }
[[nodiscard]] constexpr ColumnSet WithFlag(ColumnSet set, int flag)
{
    return static_cast<ColumnSet>(static_cast<int>(set) | flag);
}
}  // namespace detail

[[nodiscard]] constexpr bool HasDesignColumns(ColumnSet set) { return detail::HasFlag(set, detail::DesignFlag); }
[[nodiscard]] constexpr bool HasBoardColumn(ColumnSet set) { return detail::HasFlag(set, detail::BoardFlag); }
[[nodiscard]] constexpr bool HasYieldColumn(ColumnSet set) { return detail::HasFlag(set, detail::YieldFlag); }
[[nodiscard]] constexpr bool HasStockColumn(ColumnSet set) { return detail::HasFlag(set, detail::StockFlag); }
[[nodiscard]] constexpr ColumnSet WithDesignColumns(ColumnSet set) { return detail::WithFlag(set, detail::DesignFlag); }
[[nodiscard]] constexpr ColumnSet WithBoardColumn(ColumnSet set) { return detail::WithFlag(set, detail::BoardFlag); }
[[nodiscard]] constexpr ColumnSet WithYieldColumn(ColumnSet set) { return detail::WithFlag(set, detail::YieldFlag); }
[[nodiscard]] constexpr ColumnSet WithStockColumn(ColumnSet set) { return detail::WithFlag(set, detail::StockFlag); }
inline constexpr std::size_t ColumnSetCount = 16;

}  // namespace zarvell
