/*
 * Writes doubles as plain decimals by taking the shortest scientific text and moving its decimal
 * point. Non-finite, very small and very large numbers keep the scientific text.
 */
#include "library/plain_number.h"

#include <charconv>
#include <cmath>
#include <string_view>

#include "library/double_text.h"

namespace zarvell {
namespace {

constexpr double SmallestPlain = 1e-6;
constexpr double LargestPlainBound = 1e15;

// "d.ddde±XX", the shortest digits in scientific form, with the decimal point moved to
// where the exponent puts it.
std::string WithoutExponent(std::string_view scientific)
{
    // Relies on an 'e' being there with at least one character after it.
    const std::size_t e = scientific.find('e');
    int exponent = 0;
    // from_chars takes a minus sign but no plus sign, so a '+' is stepped over.
    std::from_chars(scientific.data() + e + (scientific[e + 1] == '+' ? 2 : 1), scientific.data() + scientific.size(),
                    exponent);
    std::string digits;
    for (const char c : scientific.substr(0, e))
        if (c != '.')
            digits += c;
    // "1.5e-03" has the digits 15 and exponent -3: two zeros go in between, giving "0.0015".
    if (exponent < 0)
        return "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    const auto integerDigits = static_cast<std::size_t>(exponent) + 1;
    // "3e+05" needs six integer digits, so five zeros follow the 3.
    if (digits.size() <= integerDigits)
        return digits + std::string(integerDigits - digits.size(), '0');
    return digits.substr(0, integerDigits) + "." + digits.substr(integerDigits);
}

}  // namespace

std::string PlainNumberText(double number)
{
    const double size = std::fabs(number);
    if (!std::isfinite(number))
        return ShortestScientificText(number);
    // signbit also catches -0, which a comparison with zero would miss.
    const std::string sign = std::signbit(number) ? "-" : "";
    if (size == 0.0)
        return sign + "0";
    if (size < SmallestPlain || size >= LargestPlainBound)
        return ShortestScientificText(number);
    return sign + WithoutExponent(ShortestScientificText(size));
}

}  // namespace zarvell
