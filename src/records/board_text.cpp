/*
 * Turns text that names the parts of a board into resistances in ohm with optional tolerances as
 * fractions, whether it comes as shorthand, a table or a resistor list. Pasted text is tried as
 * shorthand first, then as a table, then as a list; a file is tried as a table, then as a list. A
 * reader that finds nothing of its kind lets the next one try, but a resistor row that fails
 * inside a recognised table ends the reading with its line number. The remaining functions put a
 * reading into words or back into shorthand.
 */
#include "records/board_text.h"

#include <cmath>
#include <optional>
#include <string>
#include <variant>

#include "library/csv_table.h"
#include "library/list_parser.h"
#include "library/number_text.h"
#include "library/plain_number.h"
#include "library/resistance_text.h"
#include "library/resistor_table.h"
#include "library/stock_columns.h"
#include "library/stock_part.h"
#include "library/zarvell_error.h"

namespace zarvell {
namespace {

std::string_view Trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return {};
    // A character that is not blank exists by now, so the second search finds one too and the
    // length is at least 1.
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// "1%", "1 %" or "1": a tolerance in per cent, as a fraction.
std::optional<double> ParseTolerancePercent(std::string_view text)
{
    text = Trimmed(text);
    // Trimming again after the sign is cut lets "1 %" read like "1%"; both give 0.01.
    if (text.ends_with('%'))
        text = Trimmed(text.substr(0, text.size() - 1));
    const auto percent = ParseNumber(text, ".");
    if (!percent || !std::isfinite(*percent) || *percent <= 0.0)
        return std::nullopt;
    return *percent / 100.0;
}

BoardPart ParseBoardValue(std::string_view item)
{
    // Without a slash the position is npos, and the substr below then takes the whole item as the
    // value.
    const auto slash = item.find('/');
    const std::string_view valueText = Trimmed(item.substr(0, slash));
    const auto ohms = ParseResistance(valueText, ".");
    BoardPart part;
    // Ohms stays at 0 when the value does not read or is not positive, and the check below takes
    // that 0 as the sign of failure.
    if (ohms && std::isfinite(*ohms) && *ohms > 0.0)
        part.Ohms = *ohms;
    if (slash != std::string_view::npos)
        part.Tol = ParseTolerancePercent(item.substr(slash + 1));
    // A missing tolerance is fine only where no slash was written: "4k7" gives 4700 without one,
    // "4k7/1%" gives 4700 and 0.01, and "4k7/0%" throws.
    if (part.Ohms == 0.0 || (slash != std::string_view::npos && !part.Tol))
        throw ZarvellError("The board value \"" + std::string(Trimmed(item)) +
                           "\" does not read: write values as 4k7, 4.7k or 4700, a tolerance as 4k7/1%");
    return part;
}

std::string Cell(const CsvRow& row, std::size_t column)
{
    // A row may have fewer fields than the header, so a column past its end reads as empty.
    return column < row.Fields.size() ? row.Fields[column] : "";
}

// A row's part as the board holds it; a 0 ohm jumper is none.
std::optional<BoardPart> BoardPartOf(const StockPart& part, const std::string& line)
{
    // This comes before the jumper test, so a tolerance of zero or less stops the reading even on
    // a 0 ohm row.
    if (part.TolPercent && *part.TolPercent <= 0.0)
        throw ZarvellError(line + "the tolerance " + PlainNumberText(*part.TolPercent) + " % is no part's tolerance");
    if (part.Ohms == 0.0)
        return std::nullopt;
    return BoardPart{part.Ohms, part.TolPercent ? std::optional(*part.TolPercent / 100.0) : std::nullopt};
}

// A table's resistors, or nothing for a text that is no table with a column of values or
// that names no resistor. A resistor row whose figures do not read stops the reading.
std::optional<BoardReading> TableValues(std::string_view text)
{
    CsvTable table;
    StockRules rules;
    // Only the reading of the table and the choice of its columns are guarded: a failure here
    // means the text is no usable table, and the caller may try a list. Errors thrown for single
    // rows further down must reach the user, so they stay outside.
    try {
        table = ReadCsvTable(text);
        rules = TableRules(table, {}, false);
    } catch (const ZarvellError&) {
        return std::nullopt;
    }
    BoardReading reading{.Parts = {}, .ColumnsUsed = ColumnsUsedText(table.Header, rules.Columns), .Skipped = {}};
    for (const CsvRow& row : table.Rows) {
        const std::string line = "Line " + std::to_string(row.LineNumber) + " of the board file: ";
        const auto read = ReadStockRow(table.Header, row.Fields, rules);
        const auto* skip = std::get_if<StockSkip>(&read);
        // A skipped row is harmless only when it holds another kind of part. Any other reason
        // means a resistor that could not be read, and leaving it out silently would make the
        // board look smaller than it is.
        if (skip && skip->Kind == SkipKind::Value)
            throw ZarvellError(line + "the value \"" + Cell(row, rules.Columns.Value) + "\" is no resistance");
        if (skip && skip->Kind != SkipKind::OtherPart)
            throw ZarvellError(line + skip->Reason);
        // Empty both for a skipped row and for a jumper; the two differ below only in the reason
        // recorded.
        const auto part = skip ? std::nullopt : BoardPartOf(std::get<StockPart>(read), line);
        if (part)
            reading.Parts.push_back(*part);
        else
            reading.Skipped.push_back({row.LineNumber, skip ? skip->Reason : "a 0 ohm jumper"});
    }
    // A table without a single resistor counts as no table, so the list reader still gets its
    // turn.
    if (reading.Parts.empty())
        return std::nullopt;
    return reading;
}

std::vector<BoardPart> ListValues(std::string_view text)
{
    CandidateTable table;
    LoadResistorList(text, table, ".");
    std::vector<BoardPart> parts;
    // The sign of a list's tolerance is dropped: BoardValues takes the smaller tolerance as the
    // tighter one, so a negative one would suit every part.
    for (const TResistor& entry : table.Entries())
        parts.push_back({entry.Value, std::abs(entry.Tol)});
    return parts;
}

bool IsBlank(std::string_view text)
{
    return Trimmed(text).empty();
}

}  // namespace

std::vector<BoardPart> ParseBoardValues(std::string_view text)
{
    std::vector<BoardPart> parts;
    // The last item ends at the end of the text, and start then moves one past it, which ends the
    // loop. In "10k,4k7" the items start at 0 and 4, and the next start, 8, exceeds the size of 7.
    // Blank items, as between the two characters of a Windows line end, are passed over.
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

BoardReading ReadBoardTable(std::string_view text)
{
    // A resistor row that does not read throws from here, and the list is then not tried.
    if (auto table = TableValues(text))
        return std::move(*table);
    BoardReading reading{.Parts = ListValues(text), .ColumnsUsed = {}, .Skipped = {}};
    if (reading.Parts.empty())
        throw ZarvellError("The board file gives no value: it is neither a table with a column of values (Value, "
                           "Comment, Designation, Description...) nor a list with values between begin and end");
    return reading;
}

std::vector<BoardPart> ReadBoardFile(std::string_view text)
{
    return ReadBoardTable(text).Parts;
}

BoardReading ReadBoardText(std::string_view text)
{
    // Blank text means no board, which is no error; ParseBoardValues would throw for it.
    if (IsBlank(text))
        return {};
    try {
        return {.Parts = ParseBoardValues(text), .ColumnsUsed = {}, .Skipped = {}};
    } catch (const ZarvellError& valuesError) {
        // An error from a resistor row leaves from here in place of the shorthand's, since the
        // text has proved to be a table.
        if (auto table = TableValues(text))
            return std::move(*table);
        // A list that fails or is empty is not reported as such: the error thrown in the end is
        // the shorthand's, which names the item that did not read.
        try {
            BoardReading reading{.Parts = ListValues(text), .ColumnsUsed = {}, .Skipped = {}};
            if (!reading.Parts.empty())
                return reading;
        } catch (const ZarvellError&) {
        }
        throw valuesError;
    }
}

BoardValues ReadBoardValues(std::string_view text)
{
    return BoardValues(ReadBoardText(text).Parts);
}

std::string BoardVerdict(std::string_view text)
{
    const BoardReading reading = ReadBoardText(text);
    if (reading.Parts.empty())
        return "No board: results are not counted against one.";
    const std::string count = std::to_string(reading.Parts.size()) + " values on the board";
    // Only a table fills ColumnsUsed, so typed values and lists get the short sentence without
    // skipped rows.
    if (reading.ColumnsUsed.empty())
        return count + ".";
    const std::size_t skipped = reading.Skipped.size();
    return count + ", " + std::to_string(skipped) + (skipped == 1 ? " row" : " rows") +
           " skipped: " + reading.ColumnsUsed + ".";
}

std::string BoardTextToStore(std::string_view text)
{
    // Parsed only to see whether it reads; the text is kept character for character, not rebuilt
    // from the parts.
    try {
        (void)ParseBoardValues(text);
        return std::string(text);
    } catch (const ZarvellError&) {
    }
    // Text of blanks alone also gets here and is stored as an empty string, because it reads as a
    // board without parts.
    try {
        std::string values;
        for (const BoardPart& part : ReadBoardText(text).Parts)
            values += (values.empty() ? "" : ", ") + PlainNumberText(part.Ohms) +
                      (part.Tol ? "/" + PlainNumberText(*part.Tol * 100.0) + "%" : "");
        return values;
    } catch (const ZarvellError&) {
        return std::string(text);
    }
}

std::string BoardReadingSummary(const BoardReading& reading)
{
    return std::to_string(reading.Parts.size()) + (reading.Parts.size() == 1 ? " value" : " values") + " read, " +
           std::to_string(reading.Skipped.size()) + " skipped";
}

}  // namespace zarvell
