#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace zarvell {

// The value as compact JSON, as nlohmann's dump() writes it, except that floating-point
// numbers are written as the CSV writes them (PlainNumberText): "300000" where dump()
// writes "300000.0", "0.0000025" where it writes "2.5e-06". Negative zero is "-0.0", which
// JSON readers keep as a float; a number without a finite value is null, as in dump().
[[nodiscard]] std::string JsonText(const nlohmann::ordered_json& value);

}  // namespace zarvell
