#include "library/resistance_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "library/double_text.h"
#include "library/number_text.h"
#include "library/plain_number.h"

namespace zarvell {
namespace {

bool IsDigits(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Digits with an optional fraction after the decimal separator, rewritten with "." as the
// point; nothing when the text is anything else.
std::optional<std::string> UnsignedDecimal(std::string_view text, std::string_view decimalSeparator)
{
    const std::size_t separator = decimalSeparator.empty() ? std::string_view::npos : text.find(decimalSeparator);
    if (separator == std::string_view::npos)
        return IsDigits(text) ? std::optional<std::string>(text) : std::nullopt;
    const std::string_view integer = text.substr(0, separator);
    const std::string_view fraction = text.substr(separator + decimalSeparator.size());
    if (!IsDigits(integer) || !IsDigits(fraction))
        return std::nullopt;
    return std::string(integer) + "." + std::string(fraction);
}

int DecimalExponent(char multiplier)
{
    switch (multiplier) {
    case 'k':
    case 'K':
        return 3;
    case 'M':
        return 6;
    default:
        return 0;
    }
}

// "4k7", "0R1", "470R", "4.7k": the letter is the decimal mark when digits follow it, and
// ends the number when none do. The value is read from the decimal text with the
// multiplier as an exponent, so it is the double nearest the written number.
std::optional<double> ParseShorthand(std::string_view text, std::string_view decimalSeparator)
{
    const auto letter = std::find_if(text.begin(), text.end(), IsResistanceMultiplier);
    if (letter == text.end())
        return std::nullopt;
    const std::size_t at = static_cast<std::size_t>(letter - text.begin());
    const std::string_view before = text.substr(0, at);
    const std::string_view after = text.substr(at + 1);
    if (!IsDigits(after))
        return std::nullopt;
    const auto mantissa = after.empty() ? UnsignedDecimal(before, decimalSeparator)
                                        : (IsDigits(before) ? std::optional<std::string>(before) : std::nullopt);
    if (!mantissa || mantissa->find_first_of("0123456789") == std::string::npos)
        return std::nullopt;
    const std::string point = after.empty() ? "" : ".";
    const std::string decimal = *mantissa + point + std::string(after) + "e" + std::to_string(DecimalExponent(*letter));
    return ParseNumber(decimal, ".");
}

// The shortest significant digits of a positive double, without trailing zeros, and the
// power of ten of the first of them: 4700 is {"47", 3}.
struct SignificantDigits {
    std::string Digits;
    int FirstPower = 0;
};

SignificantDigits DigitsOf(double positive)
{
    const std::string scientificText = ShortestScientificText(positive);
    const std::string_view scientific = scientificText;
    const std::size_t e = scientific.find('e');
    SignificantDigits result;
    const std::size_t powerStart = e + (scientific[e + 1] == '+' ? 2 : 1);
    std::from_chars(scientific.data() + powerStart, scientific.data() + scientific.size(), result.FirstPower);
    for (const char c : scientific.substr(0, e))
        if (c != '.')
            result.Digits += c;
    while (result.Digits.size() > 1 && result.Digits.back() == '0')
        result.Digits.pop_back();
    return result;
}

}  // namespace

std::string ResistanceShorthandText(double ohms)
{
    if (!(ohms > 0.0) || !std::isfinite(ohms))
        return PlainNumberText(ohms);
    const SignificantDigits number = DigitsOf(ohms);
    const int multiplierPower = number.FirstPower >= 6 ? 6 : number.FirstPower >= 3 ? 3 : 0;
    const char letter = multiplierPower == 6 ? 'M' : multiplierPower == 3 ? 'k' : 'R';
    const int wholeDigits = number.FirstPower + 1 - multiplierPower;
    const std::string& digits = number.Digits;
    if (wholeDigits <= 0)
        return std::string("0") + letter + std::string(static_cast<std::size_t>(-wholeDigits), '0') + digits;
    const auto whole = static_cast<std::size_t>(wholeDigits);
    if (whole >= digits.size())
        return digits + std::string(whole - digits.size(), '0') + letter;
    return digits.substr(0, whole) + letter + digits.substr(whole);
}

bool IsResistanceMultiplier(char c) { return c == 'R' || c == 'r' || c == 'k' || c == 'K' || c == 'M'; }

std::optional<double> ParseResistance(std::string_view text, std::string_view decimalSeparator)
{
    if (const auto plain = ParseNumber(text, decimalSeparator))
        return plain;
    return ParseShorthand(text, decimalSeparator);
}

}  // namespace zarvell
