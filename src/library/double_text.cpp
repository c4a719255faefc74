#include "library/double_text.h"

#include <cmath>
#include <string_view>

#include <fast_float/fast_float.h>
#include <fmt/format.h>

namespace zarvell {
namespace {

// A finite double's shortest digits: the value is 0.Digits times ten to the Point, with
// no zero at either end of Digits; zero has no digits.
struct ShortestDigits {
    bool Negative = false;
    std::string Digits;
    int Point = 0;
};

// fmt's default form for a double is its shortest round-trip digits, written plain or
// with an exponent ("1.5e-07"); the form is read back into digits and a point.
ShortestDigits DigitsOf(double x)
{
    const std::string text = fmt::format("{}", x);
    std::string_view rest = text;
    ShortestDigits result;
    result.Negative = rest.front() == '-';
    if (result.Negative)
        rest.remove_prefix(1);
    const std::size_t e = rest.find('e');
    int exponent = 0;
    if (e != std::string_view::npos) {
        const std::string_view power = rest.substr(e + 1);
        std::from_chars(power.data() + (power.front() == '+' ? 1 : 0), power.data() + power.size(), exponent);
        rest = rest.substr(0, e);
    }
    const std::size_t point = rest.find('.');
    const std::size_t integerDigits = point == std::string_view::npos ? rest.size() : point;
    for (const char c : rest)
        if (c != '.')
            result.Digits += c;
    result.Point = static_cast<int>(integerDigits) + exponent;
    const std::size_t leading = result.Digits.find_first_not_of('0');
    if (leading == std::string::npos)
        return {result.Negative, "", 0};
    result.Digits.erase(0, leading);
    result.Point -= static_cast<int>(leading);
    result.Digits.erase(result.Digits.find_last_not_of('0') + 1);
    return result;
}

std::string Sign(const ShortestDigits& number) { return number.Negative ? "-" : ""; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Whether a number read is written in digits, not as "inf" or "infinity".
bool IsWrittenInDigits(const char* first, const char* end)
{
    const char* start = first != end && *first == '-' ? first + 1 : first;
    return start != end && (IsDigit(*start) || *start == '.');
}

// Whether the digits before the exponent of a number read are not all zero.
bool HasNonZeroDigit(const char* first, const char* end)
{
    for (const char* c = first; c != end && *c != 'e' && *c != 'E'; ++c)
        if (*c >= '1' && *c <= '9')
            return true;
    return false;
}

}  // namespace

std::string ShortestFixedText(double x)
{
    if (!std::isfinite(x))
        return fmt::format("{}", x);
    const ShortestDigits number = DigitsOf(x);
    if (number.Digits.empty())
        return Sign(number) + "0";
    const auto digits = static_cast<int>(number.Digits.size());
    if (number.Point <= 0)
        return Sign(number) + "0." + std::string(static_cast<std::size_t>(-number.Point), '0') + number.Digits;
    // A whole number is written with all its digits, exactly, as std::to_chars writes it:
    // beyond 2^53 they differ from the shortest digits padded with zeros.
    if (number.Point >= digits)
        return FixedText(x, 0);
    const auto point = static_cast<std::size_t>(number.Point);
    return Sign(number) + number.Digits.substr(0, point) + "." + number.Digits.substr(point);
}

std::string ShortestScientificText(double x)
{
    if (!std::isfinite(x))
        return fmt::format("{}", x);
    const ShortestDigits number = DigitsOf(x);
    if (number.Digits.empty())
        return Sign(number) + "0e+00";
    const int exponent = number.Point - 1;
    std::string text = Sign(number) + number.Digits.substr(0, 1);
    if (number.Digits.size() > 1)
        text += "." + number.Digits.substr(1);
    return text + fmt::format("e{}{:02}", exponent < 0 ? '-' : '+', std::abs(exponent));
}

std::string FixedText(double x, int precision) { return fmt::format("{:.{}f}", x, precision); }

std::from_chars_result ReadDouble(const char* first, const char* last, double& value)
{
    double read = 0.0;
    const auto result = fast_float::from_chars(first, last, read);
    if (result.ec != std::errc())
        return {result.ptr, result.ec};
    // fast_float gives infinity for a number too large and zero for one too small, where
    // std::from_chars reports them out of range.
    if ((std::isinf(read) && IsWrittenInDigits(first, result.ptr)) || (read == 0.0 && HasNonZeroDigit(first, result.ptr)))
        return {result.ptr, std::errc::result_out_of_range};
    value = read;
    return {result.ptr, std::errc()};
}

}  // namespace zarvell
