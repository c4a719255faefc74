#include "library/stock_part.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "library/inventory_value.h"
#include "library/number_text.h"
#include "library/plain_number.h"

namespace zarvell {
namespace {

std::string_view Trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::string_view Cell(const std::vector<std::string>& fields, std::optional<std::size_t> column)
{
    return column && *column < fields.size() ? Trimmed(fields[*column]) : std::string_view();
}

std::string Lower(std::string_view text)
{
    std::string lower;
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
    for (std::size_t at = lower.find("res"); at != std::string::npos; at = lower.find("res", at + 1))
        if (at == 0 || !std::isalpha(static_cast<unsigned char>(lower[at - 1])))
            return true;
    return false;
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
    if (rules.CategoryTellsResistors && Lower(category).find("resist") == std::string::npos)
        return "not a resistor (" + header[*columns.Category] + " " + Quoted(category) + ")";
    const std::string_view designator = Cell(fields, columns.Designator);
    if (columns.Designator && !designator.empty() && !IsResistorDesignator(designator))
        return "not a resistor (" + header[*columns.Designator] + " " + Quoted(designator) + ")";
    const bool known = rules.CategoryTellsResistors || (columns.Designator && !designator.empty());
    if (!known && columns.ValueInDescription && !NamesResistor(Cell(fields, columns.Value)))
        return "not a resistor (its " + header[columns.Value] + " names none)";
    return std::nullopt;
}

std::variant<double, StockSkip> ReadOhms(const std::vector<std::string>& fields, const StockColumns& columns)
{
    const std::string_view text = Cell(fields, columns.Value);
    if (text.empty())
        return StockSkip{"no value"};
    if (const auto ohms = ReadInventoryResistance(text))
        return *ohms;
    if (const auto ohms = FindResistanceInDescription(text))
        return *ohms;
    return StockSkip{columns.ValueInDescription ? "no one resistance in " + Quoted(text)
                                                : Quoted(text) + " is not a resistance"};
}

std::variant<double, StockSkip> ReadTolPercent(const std::vector<std::string>& fields, const StockColumns& columns)
{
    const std::string_view text = Cell(fields, columns.Tol);
    std::optional<double> tol;
    if (!text.empty()) {
        tol = ReadInventoryTolerance(text, columns.TolAsFraction);
        if (!tol)
            return StockSkip{"tolerance " + Quoted(text) + " cannot be read"};
    }
    for (const auto column : {std::optional(columns.Value), columns.Description})
        if (!tol)
            tol = FindToleranceInDescription(Cell(fields, column));
    if (!tol)
        return StockSkip{"no tolerance"};
    if (*tol > 100.0)
        return StockSkip{"tolerance " + PlainNumberText(*tol) + " % is above 100 %"};
    return *tol;
}

std::optional<StockSkip> TooFewInStock(const std::vector<std::string>& fields, const StockRules& rules)
{
    if (!rules.MinQty)
        return std::nullopt;
    const std::string_view text = Cell(fields, rules.Columns.Qty);
    const auto qty = ReadStockQuantity(text);
    if (!qty)
        return StockSkip{text.empty() ? "no quantity" : "quantity " + Quoted(text) + " cannot be read"};
    if (*qty < *rules.MinQty)
        return StockSkip{"quantity " + PlainNumberText(*qty) + " is below the minimum " +
                         PlainNumberText(*rules.MinQty)};
    return std::nullopt;
}

// The cells the value line does not hold already, "Heading: cell", joined by " | ".
std::string CommentOf(const std::vector<std::string>& header, const std::vector<std::string>& fields,
                      const StockColumns& columns)
{
    std::string comment;
    for (std::size_t column = 0; column < fields.size(); ++column) {
        const bool shown = (column == columns.Value && !columns.ValueInDescription) || column == columns.Tol ||
                           column == columns.Group;
        const std::string_view cell = Cell(fields, column);
        if (shown || cell.empty())
            continue;
        const std::string_view heading = column < header.size() ? Trimmed(header[column]) : std::string_view();
        comment += (comment.empty() ? "" : " | ") + (heading.empty() ? "" : OneLine(heading) + ": ") + OneLine(cell);
    }
    return comment;
}

bool IsDigits(std::string_view text)
{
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
        const bool fits = groups == 0 ? !group.empty() && group.size() <= 3 : group.size() == 3;
        if (!fits || !IsDigits(group))
            return std::nullopt;
        digits += group;
        ++groups;
        if (end == text.size())
            break;
        text.remove_prefix(end + 1);
    }
    return groups > 1 ? ParseNumber(digits, ".") : std::nullopt;
}

}  // namespace

bool IsResistorDesignator(std::string_view designator)
{
    return designator.size() >= 2 && (designator[0] == 'R' || designator[0] == 'r') &&
           std::isdigit(static_cast<unsigned char>(designator[1]));
}

std::optional<double> ReadStockQuantity(std::string_view text)
{
    text = Trimmed(text);
    if (const auto plain = ParseNumber(text, "."))
        return plain;
    return GroupedWholeNumber(text);
}

std::variant<StockPart, StockSkip> ReadStockRow(const std::vector<std::string>& header,
                                                const std::vector<std::string>& fields, const StockRules& rules)
{
    if (const auto reason = NotAResistor(header, fields, rules))
        return StockSkip{*reason};
    const auto ohms = ReadOhms(fields, rules.Columns);
    if (const auto* skip = std::get_if<StockSkip>(&ohms))
        return *skip;
    const auto tol = ReadTolPercent(fields, rules.Columns);
    if (const auto* skip = std::get_if<StockSkip>(&tol))
        return *skip;
    if (const auto skip = TooFewInStock(fields, rules))
        return *skip;
    return StockPart{.Ohms = std::get<double>(ohms),
                     .TolPercent = std::get<double>(tol),
                     .Group = OneLine(Cell(fields, rules.Columns.Group)),
                     .Comment = CommentOf(header, fields, rules.Columns)};
}

}  // namespace zarvell
