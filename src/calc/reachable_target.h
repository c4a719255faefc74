#pragma once

#include <optional>
#include <string>

// Targets that no combination of positive resistors can meet, whatever the tolerance: a
// search for one finds nothing, and saying why helps more than advising a wider tolerance.
namespace zarvell {

// Why no divider gives this ratio (it is 0 or less, or 1 or more); empty when one can.
[[nodiscard]] std::optional<std::string> UnreachableRatio(double ratio);

// Why no combination has this value (it is 0 or less); empty when one can.
[[nodiscard]] std::optional<std::string> UnreachableValue(double ohms);

}  // namespace zarvell
