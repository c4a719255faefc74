#pragma once

#include <string_view>

#include "library/resistor_table.h"

namespace zarvell {

// Rebuilds the table from a resistor list text. Lines are classified in this order:
// empty, ";" comment, "begin..." opens a range, "end..." closes it, a value line inside a
// range ("value, tolerance %, anything else" separated by blanks and commas), or ignored.
// A value line whose first two words are not numbers stops the parse with
// "'word' is not a valid floating point value"; the entries added before it stay.
void LoadResistorList(std::string_view listText, CandidateTable& table, std::string_view decimalSeparator);

}  // namespace zarvell
