#pragma once

#include <ostream>
#include <string>

#include "records/board_values.h"

namespace zarvell {

// The board --board names: the file at that path where there is one (a table such as a bill
// of materials, an order or an inventory, or a Zarvell list), else values in shorthand
// ("10k,4k7,100k/1%"). Of a table, report gets the columns read ("path: values in ..."),
// each row of another part ("path:line: reason") and the summary ("3 values read, 2
// skipped"). Throws ZarvellError for a file that cannot be read or gives no value, and for
// values that do not read.
[[nodiscard]] BoardValues ReadBoardArgument(const std::string& argument, std::ostream& report);

}  // namespace zarvell
