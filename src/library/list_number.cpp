/*
 * Rewrites a decimal's text for another decimal separator by moving characters only, so no
 * rounding can occur.
 */
#include "library/list_number.h"

#include <algorithm>

namespace zarvell {

std::string ListNumber(const std::string& plain, std::string_view decimalSeparator)
{
    const std::size_t point = plain.find('.');
    if (point == std::string::npos || decimalSeparator == ".")
        return plain;
    if (decimalSeparator.find_first_of(", ") == std::string_view::npos)
        return plain.substr(0, point) + std::string(decimalSeparator) + plain.substr(point + 1);
    std::string digits = plain.substr(0, point) + plain.substr(point + 1);
    // At least one digit stays: "0.47" gives "047", then "47", while "0.00" gives "0" and ends as
    // "0e-2".
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size() - 1));
    return digits + "e-" + std::to_string(plain.size() - point - 1);
}

}  // namespace zarvell
