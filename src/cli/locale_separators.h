#pragma once

#include "library/number_format.h"

namespace zarvell {

// The separators of the user's LC_NUMERIC locale. A locale without a thousands separator
// (C, POSIX) gives "." for decimals and "," for thousands.
[[nodiscard]] NumberSeparators SeparatorsFromEnvironment();

}  // namespace zarvell
