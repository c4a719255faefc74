#pragma once

#include "library/number_format.h"

namespace zarvell {

// The decimal and thousands separators of the user's regional settings; "." and "," when
// the locale groups no thousands.
[[nodiscard]] NumberSeparators SystemSeparators();

}  // namespace zarvell
