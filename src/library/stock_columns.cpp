/*
 * Works out which columns of a stock table hold values, tolerances, quantities and the like, from
 * names the user gave or else from common header names. A column named by the user must exist,
 * while most others may be absent; a table with neither a value nor a description column is
 * refused. The Designation column needs a look at its cells, because it can hold either values or
 * references. ColumnsUsedText then puts the choice into words.
 */
#include "library/stock_columns.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <string_view>

#include "library/reference_list.h"
#include "library/zarvell_error.h"

namespace zarvell {
namespace {

using Names = std::initializer_list<std::string_view>;

std::string HeaderList(const std::vector<std::string>& header)
{
    std::string list;
    for (const std::string& cell : header)
        list += (list.empty() ? "" : ", ") + cell;
    return list;
}

std::size_t NamedColumn(const std::vector<std::string>& header, const std::string& name)
{
    // A wrong name is an error and does not fall back to the common names, so a typing slip can't
    // silently pick another column.
    if (const auto column = FindCsvColumn(header, {name}))
        return *column;
    throw ZarvellError("No column is named '" + name + "' (the columns are " + HeaderList(header) + ")");
}

// The named column, else the first with one of the common names.
std::optional<std::size_t> Column(const std::vector<std::string>& header, const std::optional<std::string>& name,
                                  Names commonNames)
{
    return name ? std::optional(NamedColumn(header, *name)) : FindCsvColumn(header, commonNames);
}

bool MentionsFraction(std::string_view cell)
{
    // Lower case makes the search ignore case, so "Tolerance (Fraction)" matches as well.
    std::string lower;
    std::transform(cell.begin(), cell.end(), std::back_inserter(lower),
                   [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
    return lower.find("fraction") != std::string::npos;
}

// Whether every cell of the column that is not blank lists references, and one does.
bool ListsReferences(const CsvTable& table, std::size_t column)
{
    bool any = false;
    for (const CsvRow& row : table.Rows) {
        // Rows may be shorter than the header; a missing cell counts as blank.
        const std::string_view cell = column < row.Fields.size() ? std::string_view(row.Fields[column]) : "";
        if (cell.find_first_not_of(" \t") == std::string_view::npos)
            continue;
        // One cell that is no list settles it: a column with "R1,R2" and "4k7" does not list
        // references.
        if (!CountReferences(cell))
            return false;
        any = true;
    }
    // A column with nothing but blanks, or a table without rows, gives false.
    return any;
}

// The column of values: a named one, else one with a value's name, else a Designation
// column that holds no references.
std::optional<std::size_t> ValueColumn(const CsvTable& table, const StockColumnNames& names,
                                       std::optional<std::size_t> designation)
{
    const auto value = Column(table.Header, names.Value,
                              {"Value", "Resistance", "Resistor Value", "Ohms", "Value (Ohms)", "Resistance (Ohms)"});
    // A value column found by name wins, and the cells of Designation are then not read. The
    // result is empty when there is no Designation column or when it lists references.
    if (value || !designation || ListsReferences(table, *designation))
        return value;
    return designation;
}

}  // namespace

StockColumns FindStockColumns(const CsvTable& table, const StockColumnNames& names)
{
    const std::vector<std::string>& header = table.Header;
    StockColumns columns;
    columns.Description = FindCsvColumn(
        header, {"Description", "Part Description", "Desc", "Comment", "Product Description", "Item Description"});
    const auto designation = FindCsvColumn(header, {"Designation"});
    const auto value = ValueColumn(table, names, designation);
    // Descriptions can stand in for a value column, so it takes the absence of both to fail.
    if (!value && !columns.Description)
        throw ZarvellError("No column holds the values: none is named Value, Resistance or Description (the columns "
                           "are " +
                           HeaderList(header) + "); name the one that holds them");
    // The check above leaves at least one of the two set, so the final 0 is never used.
    columns.Value = value.value_or(columns.Description.value_or(0));
    // Also true when the user names the description column as the value column, since its cells
    // are still free text.
    columns.ValueInDescription = !value || columns.Value == columns.Description;
    columns.Tol =
        Column(header, names.Tol, {"Tolerance", "Tol", "Tol.", "Tolerance (%)", "Tol (%)", "Tolerance (fraction)"});
    // Decided by the header alone: "Tolerance (fraction)" sets it, "Tol" does not. The && keeps an
    // absent column from being dereferenced.
    columns.TolAsFraction = columns.Tol && MentionsFraction(header[*columns.Tol]);
    // Groups have no common names to fall back on, so without a name from the user there is no
    // group column.
    columns.Group = names.Group ? std::optional(NamedColumn(header, *names.Group)) : std::nullopt;
    columns.Qty = Column(header, names.Qty,
                         {"Quantity", "Qty", "Stock", "In Stock", "Qty.", "Count", "Amount", "Order Qty.", "Order Qty",
                          "Order Quantity", "Quantity Ordered", "On Hand"});
    columns.Category =
        FindCsvColumn(header, {"Category", "First Category", "Type", "Part Type", "Component Type", "Part Category"});
    columns.Designator = FindCsvColumn(header, {"Designator", "Reference", "Designators", "References", "Ref", "Refs",
                                                "RefDes", "Reference Designator", "Reference Designators"});
    // A Designation column not taken for the values serves as the designator, unless a column with
    // a designator's own name was found.
    if (!columns.Designator && designation && designation != value)
        columns.Designator = designation;
    return columns;
}

// The header must be the one the columns were found in, as their indexes are used on it unchecked.
std::string ColumnsUsedText(const std::vector<std::string>& header, const StockColumns& columns)
{
    std::string text =
        "values in " + header[columns.Value] + (columns.ValueInDescription ? " (the value inside the text)" : "");
    text += columns.Tol ? "; tolerances in " + header[*columns.Tol] + (columns.TolAsFraction ? " (fractions)" : "")
                        : "; tolerances from the value or description";
    text += columns.Qty ? "; quantities in " + header[*columns.Qty] : "; no quantities";
    // The category goes before the designator when both are there, and the text names just that
    // one.
    const auto teller = columns.Category ? columns.Category : columns.Designator;
    text += teller ? "; resistors told by " + header[*teller] : "; no category or designator column";
    return text;
}

}  // namespace zarvell
