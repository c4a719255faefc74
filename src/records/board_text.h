#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "records/board_values.h"

// The values already on a board, as a designer hands them over: typed in shorthand, a
// Zarvell list, or the board's bill of materials.
namespace zarvell {

// Values in shorthand separated by commas (or semicolons or line ends, as a pasted column
// of a bill of materials has them), each with an optional tolerance after a slash:
// "10k, 4k7, 100k/1%". Throws ZarvellError naming the first value that does not read.
[[nodiscard]] std::vector<BoardPart> ParseBoardValues(std::string_view text);

// The values as a dialog holds them: none for blank text, else as ParseBoardValues reads them.
[[nodiscard]] BoardValues ReadBoardValues(std::string_view text);
// What a dialog says of them: "3 values on the board.", or that there is no board.
[[nodiscard]] std::string BoardVerdict(const BoardValues& board);

// A file's values: a bill of materials as CSV (a header with a Value column; where a
// Reference or Designator column is present, only the rows of resistors, R followed by a
// digit; a Tolerance column when present), or else a Zarvell list, whose value lines
// between begin and end give values with their tolerances. Throws ZarvellError for a file
// that gives no value, or a resistor row whose value does not read (with its line).
[[nodiscard]] std::vector<BoardPart> ReadBoardFile(std::string_view text);

}  // namespace zarvell
