#include "library/engineering_text.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace zarvell {
namespace {

struct Prefix {
    std::string_view Symbol;
    double Scale;
};

// Smallest first; a figure below the first one's range is still written with it.
constexpr std::array<Prefix, 3> Prefixes{{{"µ", 1e6}, {"m", 1e3}, {"", 1.0}}};

std::size_t SignificantCount(const std::string& digits)
{
    const std::size_t first = digits.find_first_of("123456789");
    if (first == std::string::npos)
        return 0;
    std::size_t count = 0;
    for (std::size_t i = first; i < digits.size(); ++i)
        count += digits[i] != '.';
    return count;
}

// The whole digits of a rounded figure, without its sign.
std::size_t WholeDigits(const std::string& digits)
{
    const std::size_t start = digits.front() == '-' ? 1 : 0;
    return digits.find('.', start) == std::string::npos ? digits.size() - start : digits.find('.', start) - start;
}

}  // namespace

int SignificantDecimals(double x, int significant)
{
    if (x == 0.0 || !std::isfinite(x))
        return std::max(significant - 1, 0);
    const int exponent = static_cast<int>(std::floor(std::log10(std::abs(x))));
    int decimals = std::max(significant - 1 - exponent, 0);
    // Rounding may carry into a new whole digit (9.99996 becomes 10.000), and log10 may land
    // a hair below a power of ten: either way the text has a digit too many.
    while (decimals > 0 && SignificantCount(FixedDigits(x, decimals)) > static_cast<std::size_t>(significant))
        --decimals;
    return decimals;
}

std::string EngineeringText(double x, std::string_view unit, int significant, const NumberSeparators& separators)
{
    if (!std::isfinite(x))
        return {};
    // Nothing at all reads best in the plain unit.
    std::size_t at = x == 0.0 ? Prefixes.size() - 1 : 0;
    while (at + 1 < Prefixes.size() && std::abs(x) * Prefixes[at].Scale >= 1000.0)
        ++at;
    double scaled = x * Prefixes[at].Scale;
    int decimals = SignificantDecimals(scaled, significant);
    if (at + 1 < Prefixes.size() && WholeDigits(FixedDigits(scaled, decimals)) > 3) {
        ++at;
        scaled = x * Prefixes[at].Scale;
        decimals = SignificantDecimals(scaled, significant);
    }
    const std::string number = FormatLine("%1." + std::to_string(decimals) + "n", {scaled}, separators);
    return number + " " + std::string(Prefixes[at].Symbol) + std::string(unit);
}

}  // namespace zarvell
