#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "library/resistor_table.h"
#include "library/zarvell_error.h"

namespace zarvell {

// A value line that does not read. The message names only the word; the line number
// (1 for the first line of the text) lets the window and the CLI say where it stands.
class ListLineError : public ZarvellError {
public:
    ListLineError(const std::string& message, std::size_t lineNumber);
    [[nodiscard]] std::size_t LineNumber() const { return lineNumber_; }

private:
    std::size_t lineNumber_;
};

// Rebuilds the table from a resistor list text. Lines are classified in this order:
// empty, ";" comment, "begin..." opens a range, "end..." closes it, a value line inside a
// range ("value, tolerance %, anything else" separated by blanks and commas), or ignored.
// Each range is named by what follows "begin" on its line (see RangeName), and each entry
// keeps the range it first came from.
// A value line whose first two words are not numbers stops the parse with
// "'word' is not a valid floating point value", thrown as a ListLineError that also tells the
// line; the entries added before it stay.
// A range's name from its begin line: the text after "begin", without the blanks and tabs
// around it and, when it is quoted, without the outer double quotes. Empty when none.
[[nodiscard]] std::string RangeName(std::string_view beginLine);

void LoadResistorList(std::string_view listText, CandidateTable& table, std::string_view decimalSeparator);

}  // namespace zarvell
