#include "records/board_text.h"

#include <cmath>
#include <optional>
#include <string>

#include "library/csv_table.h"
#include "library/inventory_value.h"
#include "library/list_parser.h"
#include "library/stock_part.h"
#include "library/number_text.h"
#include "library/resistance_text.h"
#include "library/resistor_table.h"
#include "library/zarvell_error.h"

namespace zarvell {
namespace {

std::string_view Trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// "1%", "1 %" or "1": a tolerance in per cent, as a fraction.
std::optional<double> ParseTolerancePercent(std::string_view text)
{
    text = Trimmed(text);
    if (text.ends_with('%'))
        text = Trimmed(text.substr(0, text.size() - 1));
    const auto percent = ParseNumber(text, ".");
    if (!percent || !std::isfinite(*percent) || *percent <= 0.0)
        return std::nullopt;
    return *percent / 100.0;
}

BoardPart ParseBoardValue(std::string_view item)
{
    const auto slash = item.find('/');
    const std::string_view valueText = Trimmed(item.substr(0, slash));
    const auto ohms = ParseResistance(valueText, ".");
    BoardPart part;
    if (ohms && std::isfinite(*ohms) && *ohms > 0.0)
        part.Ohms = *ohms;
    if (slash != std::string_view::npos)
        part.Tol = ParseTolerancePercent(item.substr(slash + 1));
    if (part.Ohms == 0.0 || (slash != std::string_view::npos && !part.Tol))
        throw ZarvellError("The board value \"" + std::string(Trimmed(item)) +
                           "\" does not read: write values as 4k7, 4.7k or 4700, a tolerance as 4k7/1%");
    return part;
}

std::string Cell(const CsvRow& row, std::size_t column) { return column < row.Fields.size() ? row.Fields[column] : ""; }

BoardPart BomPart(const CsvRow& row, std::size_t valueColumn, std::optional<std::size_t> tolColumn)
{
    const std::string line = "Line " + std::to_string(row.LineNumber) + " of the board file: ";
    const std::string valueText = Cell(row, valueColumn);
    const auto ohms = ReadInventoryResistance(valueText);
    if (!ohms || *ohms <= 0.0)
        throw ZarvellError(line + "the value \"" + valueText + "\" is no resistance");
    BoardPart part{*ohms, std::nullopt};
    const std::string tolText = tolColumn ? std::string(Trimmed(Cell(row, *tolColumn))) : std::string();
    if (tolText.empty())
        return part;
    const auto percent = ReadInventoryTolerance(tolText, false);
    if (!percent || *percent <= 0.0)
        throw ZarvellError(line + "the tolerance \"" + tolText + "\" does not read");
    part.Tol = *percent / 100.0;
    return part;
}

// A bill of materials' resistors, or nothing for a text that is no CSV with a Value column.
std::optional<std::vector<BoardPart>> BomValues(std::string_view text)
{
    CsvTable table;
    try {
        table = ReadCsvTable(text);
    } catch (const ZarvellError&) {
        return std::nullopt;
    }
    const auto value = FindCsvColumn(table.Header, {"Value", "Resistance"});
    if (!value)
        return std::nullopt;
    const auto designator = FindCsvColumn(table.Header, {"Reference", "References", "Designator", "Designators", "RefDes"});
    const auto tol = FindCsvColumn(table.Header, {"Tolerance", "Tol"});
    std::vector<BoardPart> parts;
    for (const CsvRow& row : table.Rows)
        if (!designator || IsResistorDesignator(Trimmed(Cell(row, *designator))))
            parts.push_back(BomPart(row, *value, tol));
    return parts;
}

std::vector<BoardPart> ListValues(std::string_view text)
{
    CandidateTable table;
    LoadResistorList(text, table, ".");
    std::vector<BoardPart> parts;
    for (const TResistor& entry : table.Entries())
        parts.push_back({entry.Value, std::abs(entry.Tol)});
    return parts;
}

}  // namespace

std::vector<BoardPart> ParseBoardValues(std::string_view text)
{
    std::vector<BoardPart> parts;
    for (std::size_t start = 0; start <= text.size();) {
        const auto comma = std::min(text.find_first_of(",;\r\n", start), text.size());
        const std::string_view item = text.substr(start, comma - start);
        if (!Trimmed(item).empty())
            parts.push_back(ParseBoardValue(item));
        start = comma + 1;
    }
    if (parts.empty())
        throw ZarvellError("No board values given: write them as 10k,4k7,100k/1%");
    return parts;
}

BoardValues ReadBoardValues(std::string_view text)
{
    return Trimmed(text).empty() ? BoardValues() : BoardValues(ParseBoardValues(text));
}

std::string BoardVerdict(const BoardValues& board)
{
    if (board.Empty())
        return "No board: results are not counted against one.";
    return std::to_string(board.Size()) + " values on the board.";
}

std::vector<BoardPart> ReadBoardFile(std::string_view text)
{
    std::vector<BoardPart> parts = BomValues(text).value_or(std::vector<BoardPart>());
    if (parts.empty())
        parts = ListValues(text);
    if (parts.empty())
        throw ZarvellError("The board file gives no value: it is neither a bill of materials with a Value column "
                           "nor a list with values between begin and end");
    return parts;
}

}  // namespace zarvell
