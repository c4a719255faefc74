#include "library/double_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

#include <fast_float/fast_float.h>
#include <fmt/format.h>

namespace zarvell {
namespace {

// A finite double's shortest digits: the value is 0.Digits times ten to the Point, with
// no zero at either end of Digits; zero has no digits. Seventeen digits at most.
struct ShortestDigits {
    bool Negative = false;
    std::array<char, 20> Buffer{};
    std::size_t Count = 0;
    int Point = 0;

    [[nodiscard]] std::string_view Digits() const { return {Buffer.data(), Count}; }
};

// The shortest digits from fmt's Dragonbox, which fmt's own "{}" writes a double with. Its
// to_decimal is fmt's internal function, the same in every build of Debian 12's fmt 9.1;
// calling it directly spares writing and reading back text for every number of a CSV file.
ShortestDigits DigitsOf(double x)
{
    ShortestDigits result;
    result.Negative = std::signbit(x);
    if (x == 0.0)
        return result;
    const auto decimal = fmt::detail::dragonbox::to_decimal(std::fabs(x));
    const char* end = std::to_chars(result.Buffer.data(), result.Buffer.data() + result.Buffer.size(),
                                    decimal.significand).ptr;
    result.Count = static_cast<std::size_t>(end - result.Buffer.data());
    result.Point = static_cast<int>(result.Count) + decimal.exponent;
    while (result.Count > 1 && result.Buffer[result.Count - 1] == '0')
        --result.Count;
    return result;
}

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
    const std::string_view digits = number.Digits();
    const auto count = static_cast<int>(digits.size());
    // A whole number is written with all its digits, exactly, as std::to_chars writes it:
    // beyond 2^53 they differ from the shortest digits padded with zeros.
    if (count > 0 && number.Point >= count)
        return FixedText(x, 0);
    std::string text = number.Negative ? "-" : "";
    if (count == 0)
        return text += '0';
    if (number.Point <= 0) {
        text += "0.";
        text.append(static_cast<std::size_t>(-number.Point), '0');
        return text += digits;
    }
    const auto point = static_cast<std::size_t>(number.Point);
    text += digits.substr(0, point);
    text += '.';
    return text += digits.substr(point);
}

std::string ShortestScientificText(double x)
{
    if (!std::isfinite(x))
        return fmt::format("{}", x);
    const ShortestDigits number = DigitsOf(x);
    const std::string_view digits = number.Digits();
    std::string text = number.Negative ? "-" : "";
    if (digits.empty())
        return text += "0e+00";
    text += digits.front();
    if (digits.size() > 1) {
        text += '.';
        text += digits.substr(1);
    }
    const int exponent = number.Point - 1;
    const int size = std::abs(exponent);
    text += exponent < 0 ? "e-" : "e+";
    if (size < 10)
        text += '0';
    return text += std::to_string(size);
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
