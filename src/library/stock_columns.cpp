#include "library/stock_columns.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <string_view>

#include "library/csv_table.h"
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
    std::string lower;
    std::transform(cell.begin(), cell.end(), std::back_inserter(lower),
                   [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
    return lower.find("fraction") != std::string::npos;
}

}  // namespace

StockColumns FindStockColumns(const std::vector<std::string>& header, const StockColumnNames& names)
{
    StockColumns columns;
    columns.Description = FindCsvColumn(header, {"Description", "Part Description", "Desc", "Comment"});
    const auto value = Column(header, names.Value,
                              {"Value", "Resistance", "Resistor Value", "Ohms", "Value (Ohms)", "Resistance (Ohms)"});
    if (!value && !columns.Description)
        throw ZarvellError("No column holds the values: none is named Value, Resistance or Description (the columns "
                           "are " +
                           HeaderList(header) + "); name the one that holds them");
    columns.Value = value.value_or(columns.Description.value_or(0));
    columns.ValueInDescription = !value || columns.Value == columns.Description;
    columns.Tol =
        Column(header, names.Tol, {"Tolerance", "Tol", "Tol.", "Tolerance (%)", "Tol (%)", "Tolerance (fraction)"});
    columns.TolAsFraction = columns.Tol && MentionsFraction(header[*columns.Tol]);
    columns.Group = names.Group ? std::optional(NamedColumn(header, *names.Group)) : std::nullopt;
    columns.Qty = Column(header, names.Qty, {"Quantity", "Qty", "Stock", "In Stock", "Qty.", "Count", "Amount"});
    columns.Category =
        FindCsvColumn(header, {"Category", "First Category", "Type", "Part Type", "Component Type", "Part Category"});
    columns.Designator =
        FindCsvColumn(header, {"Designator", "Reference", "Designators", "References", "Ref", "RefDes"});
    return columns;
}

}  // namespace zarvell
