#pragma once

#include <optional>
#include <string_view>

namespace zarvell {

// Reads a whole word as a number: an optional sign, decimal digits with an optional
// fraction after decimalSeparator, and an optional exponent ("E" or "e", optional sign,
// digits). Nothing else is allowed: no blanks, no unit letters, no "inf" or "nan".
// A number beyond the range of a double is no number; one too small for it reads as the
// nearest double (possibly 0).
[[nodiscard]] std::optional<double> ParseNumber(std::string_view word, std::string_view decimalSeparator);

}  // namespace zarvell
