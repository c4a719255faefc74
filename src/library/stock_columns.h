#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "library/csv_table.h"

namespace zarvell {

// The columns of an inventory CSV that the user names; those left empty are looked for by
// their common names.
struct StockColumnNames {
    std::optional<std::string> Value = std::nullopt;
    std::optional<std::string> Tol = std::nullopt;
    std::optional<std::string> Group = std::nullopt;
    std::optional<std::string> Qty = std::nullopt;
};

// Where an inventory's figures stand, as indices into its header.
struct StockColumns {
    // The resistance: a column of values, or of descriptions with the value inside them.
    std::size_t Value = 0;
    bool ValueInDescription = false;
    std::optional<std::size_t> Tol;
    // The tolerance column is headed as a fraction ("Tolerance (fraction)"): 0.01 is 1 %.
    bool TolAsFraction = false;
    // A description to find the tolerance in when the tolerance column gives none.
    std::optional<std::size_t> Description;
    std::optional<std::size_t> Group;
    std::optional<std::size_t> Qty;
    // What tells resistors from other parts: a category ("Resistors") or a designator ("R12").
    std::optional<std::size_t> Category;
    std::optional<std::size_t> Designator;
};

// Finds the columns in the table's header: a named one by its name (letter case, blanks and
// a trailing colon aside), the others by the names that schematic and board editors,
// assemblers, distributors and inventory tools give them (Value, Resistance, Designation;
// Description, Comment; Tolerance, Tol; Quantity, Qty, Order Qty., Stock; Category, Type;
// Designator, Reference, Ref). A Designation column whose every cell lists references
// ("R1,R2") tells the references, else it holds the values. No group column unless one is
// named. Throws ZarvellError when a named column is not in the header or no column holds
// the values.
[[nodiscard]] StockColumns FindStockColumns(const CsvTable& table, const StockColumnNames& names);

// Which columns were read, as the stock dialog and a board's report say it: "values in
// Comment (the value inside the text); tolerances from the value or description; no
// quantities; resistors told by Designator".
[[nodiscard]] std::string ColumnsUsedText(const std::vector<std::string>& header, const StockColumns& columns);

}  // namespace zarvell
