#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "library/stock_import.h"
#include "records/board_values.h"

// The values already on a board, as a designer hands them over: typed in shorthand, a
// Zarvell list, or the board's bill of materials.
namespace zarvell {

// Values in shorthand separated by commas (or semicolons or line ends, as a pasted column
// of a bill of materials has them), each with an optional tolerance after a slash:
// "10k, 4k7, 100k/1%". Throws ZarvellError naming the first value that does not read.
[[nodiscard]] std::vector<BoardPart> ParseBoardValues(std::string_view text);

// What a board's file or pasted text gave: its values and, where a table gave them, the
// columns read ("values in 'Comment'; ...") and the rows of other parts, with their lines.
struct BoardReading {
    std::vector<BoardPart> Parts;
    std::string ColumnsUsed;
    std::vector<SkippedStockRow> Skipped;
};

// A file's values: a table read as import-stock reads one (a bill of materials, an order, an
// inventory: the values, tolerances and references found by their usual names; only the rows
// of resistors; a tolerance where the row names one; a 0 ohm jumper is no value), or else a
// Zarvell list, whose value lines between begin and end give values with their tolerances.
// Throws ZarvellError for a file that gives no value, or a resistor row whose value or
// tolerance does not read (with its line).
[[nodiscard]] BoardReading ReadBoardTable(std::string_view text);
// Its values alone.
[[nodiscard]] std::vector<BoardPart> ReadBoardFile(std::string_view text);

// The text of a dialog's box: none when blank; values as ParseBoardValues reads them; else a
// table or a list pasted whole, as ReadBoardTable reads them. Throws ZarvellError naming what
// does not read.
[[nodiscard]] BoardReading ReadBoardText(std::string_view text);
// The board the text names, as ReadBoardText reads it.
[[nodiscard]] BoardValues ReadBoardValues(std::string_view text);
// What a dialog says of the text: "3 values on the board.", with the rows skipped and the
// columns read where a table gave them, or that there is no board. Throws as ReadBoardText does.
[[nodiscard]] std::string BoardVerdict(std::string_view text);
// The text as a settings file keeps it, on one line: values typed stay as they are; a table
// or a list pasted whole, whose line ends a line cannot hold, becomes the values it gives in
// shorthand ("4700/1%, 10000"); text that does not read stays as it is, to be mended.
[[nodiscard]] std::string BoardTextToStore(std::string_view text);
// What a report says of a reading: "3 values read, 2 skipped".
[[nodiscard]] std::string BoardReadingSummary(const BoardReading& reading);

}  // namespace zarvell
