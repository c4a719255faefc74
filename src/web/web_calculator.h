#pragma once

#include <string_view>

#include "calculators/calculator_description.h"
#include "engine/record_column.h"

// The calculators as the page names them ("divider", "psu", "value": zarvell-cli's
// commands), and the column sets by the page's names.
namespace zarvell {

// The calculator of that name; throws ZarvellError for another name.
[[nodiscard]] const CalculatorDescription& CalculatorNamed(std::string_view name);

// "standard" or "extended", as the page names a column set; throws ZarvellError for
// another name.
[[nodiscard]] ColumnSet ColumnSetNamed(std::string_view name);
[[nodiscard]] std::string_view ColumnSetName(ColumnSet set);

}  // namespace zarvell
