#pragma once

#include <array>
#include <span>
#include <string_view>

#include "calculators/calculator_description.h"

namespace zarvell {

// Every calculator, in zarvell-cli's order of commands (and RecordKind's).
[[nodiscard]] std::span<const CalculatorDescription* const> Calculators();

// The calculator whose records are of this kind.
[[nodiscard]] const CalculatorDescription& DescriptionOf(RecordKind kind);

// The calculator of zarvell-cli's command `command`, or null.
[[nodiscard]] const CalculatorDescription* FindCalculator(std::string_view command);

}  // namespace zarvell
