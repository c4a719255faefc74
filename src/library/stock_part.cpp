/*
 * Decides for one table row whether it is a resistor and, if so, reads it into a StockPart.
 * TableRules looks over the whole table once; ReadStockRow then applies those rules to a row in a
 * fixed order: kind of part, value, tolerance, minimum quantity. The first check that fails gives
 * the row's StockSkip, and the later ones are not run. Cells are read through Cell, which gives an
 * empty text for a column that is not known, so the checks need no case of their own for it.
 */
#include "library/stock_part.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string_view>

#include "library/inventory_value.h"
#include "library/number_text.h"
#include "library/plain_number.h"
#include "library/reference_list.h"
#include "library/stock_counts.h"

namespace zarvell {
namespace {

std::string_view Trimmed(std::string_view text)
{
    // The result is a view into the text passed in, which must outlive it. Line breaks are not
    // trimmed; OneLine deals with those.
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::string_view Cell(const std::vector<std::string>& fields, std::optional<std::size_t> column)
{
    // An unknown column, a row too short to reach it and a blank cell all give an empty text.
    return column && *column < fields.size() ? Trimmed(fields[*column]) : std::string_view();
}

std::string Lower(std::string_view text)
{
    std::string lower;
    // tolower is undefined for negative values, which a plain char above 127 may be, hence the
    // cast to unsigned char.
    std::transform(text.begin(), text.end(), std::back_inserter(lower),
                   [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
    return lower;
}

// Line breaks and tabs inside a cell become blanks, so the cell stays on its list line.
std::string OneLine(std::string_view text)
{
    std::string line(text);
    std::replace_if(
        line.begin(), line.end(), [](char c) { return c == '\n' || c == '\r' || c == '\t'; }, ' ');
    return line;
}

// Whether a word of the text starts with "res": RES, Resistor, Resistors, resistance.
bool NamesResistor(std::string_view text)
{
    const std::string lower = Lower(text);
    // Only a letter before "res" rules a match out, and the search goes on after it: "Pressure"
    // does not count, "0805 res" does.
    for (std::size_t at = lower.find("res"); at != std::string::npos; at = lower.find("res", at + 1))
        if (at == 0 || !std::isalpha(static_cast<unsigned char>(lower[at - 1])))
            return true;
    return false;
}

// "Mouser #:" as "Mouser #", so that the comment's own colon follows it.
std::string_view HeadingWithoutColon(std::string_view heading)
{
    // Trimmed again after the colon is cut, so "Qty :" gives "Qty".
    heading = Trimmed(heading);
    if (heading.ends_with(':'))
        heading = Trimmed(heading.substr(0, heading.size() - 1));
    return heading;
}

std::string Quoted(std::string_view text)
{
    return "'" + OneLine(text) + "'";
}

// Why the row is no resistor, or nothing when it may be one.
std::optional<std::string> NotAResistor(const std::vector<std::string>& header, const std::vector<std::string>& fields,
                                        const StockRules& rules)
{
    const StockColumns& columns = rules.Columns;
    const std::string_view category = Cell(fields, columns.Category);
    // CategoryTellsResistors is set only when a category column exists, so the column can be
    // dereferenced here. An empty category cell names no resistor either, and the row is turned
    // away.
    if (rules.CategoryTellsResistors && Lower(category).find("resist") == std::string::npos)
        return "not a resistor (" + std::string(HeadingWithoutColon(header[*columns.Category])) + " " +
               Quoted(category) + ")";
    const std::string_view designator = Cell(fields, columns.Designator);
    const auto references = CountReferences(designator);
    // An empty designator decides nothing. One that does not read as references, or counts no
    // resistor among them, turns the row away.
    if (columns.Designator && !designator.empty() && (!references || references->Resistors == 0))
        return "not a resistor (" + std::string(HeadingWithoutColon(header[*columns.Designator])) + " " +
               Quoted(designator) + ")";
    // A description has to name a resistor only where neither category nor designator has vouched
    // for the row. A plain value column is not tested here: its row goes on to ReadOhms.
    const bool known = rules.CategoryTellsResistors || (columns.Designator && !designator.empty());
    if (!known && columns.ValueInDescription && !NamesResistor(Cell(fields, columns.Value)))
        return "not a resistor (its " + std::string(HeadingWithoutColon(header[columns.Value])) + " names none)";
    return std::nullopt;
}

std::variant<double, StockSkip> ReadOhms(const std::vector<std::string>& fields, const StockColumns& columns)
{
    const std::string_view text = Cell(fields, columns.Value);
    if (text.empty())
        return StockSkip{"no value", SkipKind::Value};
    // The cell is first read as a value by itself, then searched for one inside longer text. Both
    // are tried for either kind of column; ValueInDescription changes only the wording of the
    // reason.
    if (const auto ohms = ReadInventoryResistance(text))
        return *ohms;
    if (const auto ohms = FindResistanceInDescription(text))
        return *ohms;
    return StockSkip{columns.ValueInDescription ? "no one resistance in " + Quoted(text)
                                                : Quoted(text) + " is not a resistance",
                     SkipKind::Value};
}

std::variant<std::optional<double>, StockSkip> ReadTolPercent(const std::vector<std::string>& fields,
                                                              const StockRules& rules)
{
    const StockColumns& columns = rules.Columns;
    const std::string_view text = Cell(fields, columns.Tol);
    std::optional<double> tol;
    if (!text.empty()) {
        // A tolerance cell that is filled but does not read skips the row, rather than letting
        // another cell's tolerance take its place.
        tol = ReadInventoryTolerance(text, columns.TolAsFraction);
        if (!tol)
            return StockSkip{"tolerance " + Quoted(text) + " cannot be read", SkipKind::Tolerance};
    }
    // Reached with no tolerance only when its own cell is empty. The value's cell is searched
    // before the description, and the first find stands.
    for (const auto column : {std::optional(columns.Value), columns.Description})
        if (!tol)
            tol = FindToleranceInDescription(Cell(fields, column));
    if (!tol && rules.ToleranceRequired)
        return StockSkip{"no tolerance", SkipKind::Tolerance};
    // Exactly 100 % still passes. The limit holds for a tolerance found in a text as well.
    if (tol && *tol > 100.0)
        return StockSkip{"tolerance " + PlainNumberText(*tol) + " % is above 100 %", SkipKind::Tolerance};
    return tol;
}

// The quantity where it is a whole count a list can keep.
std::optional<std::uint64_t> WholeQuantity(const std::vector<std::string>& fields, const StockColumns& columns)
{
    const auto qty = ReadStockQuantity(Cell(fields, columns.Qty));
    // The range is checked before the cast, since converting a double that uint64_t cannot hold is
    // undefined. "1,200" gives 1200; "2.5" and "-3" give nothing, and CommentOf then keeps the
    // cell in the comment.
    if (!qty || *qty < 0.0 || *qty > static_cast<double>(MostInStock) || std::floor(*qty) != *qty)
        return std::nullopt;
    return static_cast<std::uint64_t>(*qty);
}

std::optional<StockSkip> TooFewInStock(const std::vector<std::string>& fields, const StockRules& rules)
{
    // Without a minimum, a quantity that is missing or does not read never costs a row its part.
    if (!rules.MinQty)
        return std::nullopt;
    const std::string_view text = Cell(fields, rules.Columns.Qty);
    const auto qty = ReadStockQuantity(text);
    if (!qty)
        return StockSkip{text.empty() ? "no quantity" : "quantity " + Quoted(text) + " cannot be read",
                         SkipKind::Quantity};
    // Compares the quantity as read, not the whole count: 2.5 passes a minimum of 2, and a
    // quantity equal to the minimum passes too.
    if (*qty < *rules.MinQty)
        return StockSkip{"quantity " + PlainNumberText(*qty) + " is below the minimum " +
                             PlainNumberText(*rules.MinQty),
                         SkipKind::Quantity};
    return std::nullopt;
}

// The cells the value line does not hold already, "Heading: cell", joined by " | ".
std::string CommentOf(const std::vector<std::string>& header, const std::vector<std::string>& fields,
                      const StockColumns& columns, bool qtyShown)
{
    std::string comment;
    for (std::size_t column = 0; column < fields.size(); ++column) {
        // A column that is not known equals no index, so it hides nothing. A description stays in
        // the comment even though the value came from it, as it may say more: "Description: RES
        // 10k 0805 | Bin: A4".
        const bool shown = (column == columns.Value && !columns.ValueInDescription) || column == columns.Tol ||
                           column == columns.Group || (qtyShown && column == columns.Qty);
        const std::string_view cell = Cell(fields, column);
        if (shown || cell.empty())
            continue;
        // A row may have more cells than the header; those beyond it are written without a
        // heading.
        const std::string_view heading = column < header.size() ? HeadingWithoutColon(header[column]) : "";
        comment += (comment.empty() ? "" : " | ") + (heading.empty() ? "" : OneLine(heading) + ": ") + OneLine(cell);
    }
    return comment;
}

bool IsDigits(std::string_view text)
{
    // True for an empty text, so the caller checks the length first.
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// "1,200" or "1 200 000": one to three digits, then groups of three, each after one
// separator (a comma, a blank or an apostrophe).
std::optional<double> GroupedWholeNumber(std::string_view text)
{
    std::string digits;
    std::size_t groups = 0;
    while (true) {
        const std::size_t end = std::min(text.find_first_of(", '"), text.size());
        const std::string_view group = text.substr(0, end);
        // "1,200" gives the groups "1" and "200", joined to "1200". "1,20" fails on its second
        // group, and "1,200," on the empty group after the last comma.
        const bool fits = groups == 0 ? !group.empty() && group.size() <= 3 : group.size() == 3;
        if (!fits || !IsDigits(group))
            return std::nullopt;
        digits += group;
        ++groups;
        if (end == text.size())
            break;
        text.remove_prefix(end + 1);
    }
    // A single group had no separator, so it is not a grouped number.
    return groups > 1 ? ParseNumber(digits, ".") : std::nullopt;
}

bool CategoryTellsResistors(const CsvTable& table, std::optional<std::size_t> category)
{
    // One row naming resistors is enough to make the column binding for all rows. If none does,
    // the column is ignored, since it would otherwise turn every row away. The test is the same
    // "resist" that NotAResistor looks for.
    return category && std::any_of(table.Rows.begin(), table.Rows.end(), [column = *category](const CsvRow& row) {
               return column < row.Fields.size() && Lower(row.Fields[column]).find("resist") != std::string::npos;
           });
}

}  // namespace

StockRules TableRules(const CsvTable& table, const StockColumnNames& names, bool toleranceRequired)
{
    StockRules rules{.Columns = FindStockColumns(table, names),
                     .CategoryTellsResistors = false,
                     .MinQty = std::nullopt,
                     .ToleranceRequired = toleranceRequired};
    // Needs the category column found above, and reads every row until one names resistors.
    rules.CategoryTellsResistors = CategoryTellsResistors(table, rules.Columns.Category);
    return rules;
}

std::optional<double> ReadStockQuantity(std::string_view text)
{
    text = Trimmed(text);
    // Grouping is tried only on what does not read as a plain number. The decimal separator is a
    // point here, whatever the list is written with.
    if (const auto plain = ParseNumber(text, "."))
        return plain;
    return GroupedWholeNumber(text);
}

std::variant<StockPart, StockSkip> ReadStockRow(const std::vector<std::string>& header,
                                                const std::vector<std::string>& fields, const StockRules& rules)
{
    // The kind of part comes first, so that a capacitor is reported as another part and not as a
    // value that does not read.
    if (const auto reason = NotAResistor(header, fields, rules))
        return StockSkip{*reason, SkipKind::OtherPart};
    const auto ohms = ReadOhms(fields, rules.Columns);
    if (const auto* skip = std::get_if<StockSkip>(&ohms))
        return *skip;
    const auto tol = ReadTolPercent(fields, rules);
    if (const auto* skip = std::get_if<StockSkip>(&tol))
        return *skip;
    if (const auto skip = TooFewInStock(fields, rules))
        return *skip;
    // The same count fills Qty and tells CommentOf whether to leave the quantity out, so it
    // appears once: in the count or in the comment.
    const auto qty = WholeQuantity(fields, rules.Columns);
    return StockPart{.Ohms = std::get<double>(ohms),
                     .TolPercent = std::get<std::optional<double>>(tol),
                     .Qty = qty,
                     .Group = OneLine(Cell(fields, rules.Columns.Group)),
                     .Comment = CommentOf(header, fields, rules.Columns, qty.has_value())};
}

}  // namespace zarvell
