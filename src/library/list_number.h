#pragma once

#include <string>
#include <string_view>

namespace zarvell {

// A plain decimal ("0.47") as a value line read with decimalSeparator takes it: with "." as
// it is; with another mark in the point's place, except that where the mark would split the
// words of a value line (a comma or a blank), a number with a fraction is written as digits
// and an exponent ("47e-2" for 0.47), which the list reads whatever its decimal separator.
[[nodiscard]] std::string ListNumber(const std::string& plain, std::string_view decimalSeparator);

}  // namespace zarvell
