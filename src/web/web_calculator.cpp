#include "web/web_calculator.h"

#include <string>

#include "calculators/calculator_registry.h"
#include "library/zarvell_error.h"

namespace zarvell {

const CalculatorDescription& CalculatorNamed(std::string_view name)
{
    if (const CalculatorDescription* calculator = FindCalculator(name))
        return *calculator;
    std::string known;
    for (const CalculatorDescription* calculator : Calculators())
        known += (known.empty() ? "" : ", ") + std::string(calculator->Command);
    throw ZarvellError("unknown calculator '" + std::string(name) + "' (" + known + ")");
}

ColumnSet ColumnSetNamed(std::string_view name)
{
    if (name == "standard")
        return ColumnSet::Standard;
    if (name == "extended")
        return ColumnSet::Extended;
    throw ZarvellError("unknown column set '" + std::string(name) + "' (standard or extended)");
}

std::string_view ColumnSetName(ColumnSet set) { return set == ColumnSet::Extended ? "extended" : "standard"; }

}  // namespace zarvell
