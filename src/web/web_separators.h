#pragma once

#include "library/number_format.h"

namespace zarvell {

// The separators the page's text and table are written with: those zarvell-cli writes in
// a locale without a thousands separator.
inline const NumberSeparators WebSeparators{".", ","};

}  // namespace zarvell
