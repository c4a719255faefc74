#pragma once

#include <cstdint>
#include <string>

namespace zarvell {

// The results line after a search that judged every corner: how many combinations the
// arms' combined tolerances would have listed that some corner of their parts' tolerances
// takes out of the window.
[[nodiscard]] std::string BrokenByCornerLine(std::uint64_t broken);

}  // namespace zarvell
