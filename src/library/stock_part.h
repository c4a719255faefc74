#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "library/stock_columns.h"

namespace zarvell {

// One resistor of a table (an inventory, an order, a bill of materials) as a list or a
// board takes it.
struct StockPart {
    double Ohms = 0.0;
    // Nothing where neither a column nor the text names one, if the rules allow that.
    std::optional<double> TolPercent;
    // The count in the quantity column, where it is a whole number.
    std::optional<std::uint64_t> Qty;
    // The range it goes in: the group column's cell; empty without a group column.
    std::string Group;
    // The row's other cells (the quantity's too where it is no whole number), "Heading: cell",
    // for the comment after the value line.
    std::string Comment;
};

// What keeps a row from giving a part: it is another kind of part, or its value, tolerance
// or quantity does not do.
enum class SkipKind { OtherPart, Value, Tolerance, Quantity };

// Why a row gives no part, as the report after its line number says it.
struct StockSkip {
    std::string Reason;
    SkipKind Kind = SkipKind::OtherPart;
};

// How an inventory's rows are read, beyond where its columns stand.
struct StockRules {
    StockColumns Columns;
    // The category column names resistors in some row, so a row whose category does not
    // name them is another kind of part.
    bool CategoryTellsResistors = false;
    // Parts with less in stock are skipped; the quantity column must then be known.
    std::optional<double> MinQty;
    // A row without a tolerance is skipped (a list needs one; a board takes any).
    bool ToleranceRequired = true;
};

// The rules for a table's rows: its columns (see FindStockColumns), whether its category
// column tells resistors, no minimum quantity.
[[nodiscard]] StockRules TableRules(const CsvTable& table, const StockColumnNames& names, bool toleranceRequired);

// Reads one row of an inventory into a part, or the reason it gives none: a part that is
// not a resistor (by its category, its designator or, where a description holds the
// value, a description that names no resistor), a value or tolerance that does not read,
// less stock than the minimum.
[[nodiscard]] std::variant<StockPart, StockSkip>
ReadStockRow(const std::vector<std::string>& header, const std::vector<std::string>& fields, const StockRules& rules);

// A quantity as inventories write it: "120", "120.0", "1,200", "1 200"; nothing if not one.
[[nodiscard]] std::optional<double> ReadStockQuantity(std::string_view text);

}  // namespace zarvell
