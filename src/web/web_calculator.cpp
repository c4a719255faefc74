/*
 * Looks up calculators and column sets by the names the page uses, and throws an error that lists
 * the choices when a name is unknown. Column set names are matched by position: the place of a
 * name in ColumnSetNames is the number of its ColumnSet.
 */
#include "web/web_calculator.h"

#include <algorithm>
#include <array>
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

namespace {

// In ColumnSet's order.
constexpr std::array<std::string_view, ColumnSetCount> ColumnSetNames{
    "standard",       "extended",       "standard+board",       "extended+board",
    "standard+yield", "extended+yield", "standard+board+yield", "extended+board+yield",
    "standard+stock", "extended+stock", "standard+board+stock", "extended+board+stock",
    "standard+yield+stock", "extended+yield+stock", "standard+board+yield+stock", "extended+board+yield+stock"};

}  // namespace

ColumnSet ColumnSetNamed(std::string_view name)
{
    const auto found = std::find(ColumnSetNames.begin(), ColumnSetNames.end(), name);
    if (found == ColumnSetNames.end())
        throw ZarvellError("unknown column set '" + std::string(name) +
                           "' (standard or extended, each with +board, +yield, +stock or several of them in that order)");
    // "extended+board+yield" stands at index 7 and so becomes the set numbered 7. A change to the
    // enum's order must be made in the array too, or names would silently select other sets.
    return static_cast<ColumnSet>(found - ColumnSetNames.begin());
}

// The set indexes the array unchecked, so it must be one of the enum's own values.
std::string_view ColumnSetName(ColumnSet set) { return ColumnSetNames[static_cast<std::size_t>(set)]; }

}  // namespace zarvell
