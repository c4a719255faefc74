#pragma once

#include <string>
#include <string_view>

namespace zarvell {

// The board values the page's dialog holds, checked as they are typed: {"sentence": "3
// values on the board."}, {"sentence": "No board: ..."} for none, or {"error": "..."}
// naming the value that does not read, worded as the window words them.
[[nodiscard]] std::string BoardCheck(std::string_view values);

}  // namespace zarvell
