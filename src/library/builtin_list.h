#pragma once

#include <string_view>

namespace zarvell {

// The resistor list a new user starts with: 1307 lines, each ended by "\n".
[[nodiscard]] std::string_view BuiltinResistorList();

}  // namespace zarvell
