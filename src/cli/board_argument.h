#pragma once

#include <string>

#include "records/board_values.h"

namespace zarvell {

// The board --board names: the file at that path where there is one (a bill of materials
// as CSV, or a Zarvell list), else values in shorthand ("10k,4k7,100k/1%"). Throws
// ZarvellError for a file that cannot be read or gives no value, and for values that do
// not read.
[[nodiscard]] BoardValues ReadBoardArgument(const std::string& argument);

}  // namespace zarvell
