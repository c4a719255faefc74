#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "library/number_format.h"
#include "library/resistor_table.h"

namespace zarvell {

// Rewrites the values-considered report: four header lines, then, once the list text has
// been parsed into the table, one "Imp = ..." line per entry. When the parse fails the
// report keeps just its header lines and the error propagates.
void ListValuesConsidered(std::string_view listText, CandidateTable& table, const NumberSeparators& separators,
                          std::vector<std::string>& report);

}  // namespace zarvell
