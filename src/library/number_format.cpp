#include "library/number_format.h"

#include <cmath>
#include <stdexcept>

#include "library/double_text.h"
#include "library/scaled_magnitude.h"

namespace zarvell {
namespace {

// Adds one unit in the last place to a string of digits (with an optional "." inside).
void IncrementDigits(std::string& digits)
{
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it == '.')
            continue;
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
}

// Rounds a plain fixed-point text ("-12.345") to the given decimals, an exact tie away
// from zero; a result of zero carries no minus sign.
std::string RoundedDigits(std::string text, int decimals)
{
    const bool negative = text.front() == '-';
    if (negative)
        text.erase(0, 1);
    if (text.find('.') == std::string::npos)
        text += '.';
    const std::size_t keep = text.find('.') + 1 + static_cast<std::size_t>(decimals);
    if (text.size() <= keep)
        text.append(keep + 1 - text.size(), '0');
    const char firstDropped = text[keep];
    text.resize(decimals > 0 ? keep : keep - 1);
    if (firstDropped >= '5')
        IncrementDigits(text);
    const bool zero = text.find_first_not_of("0.") == std::string::npos;
    return negative && !zero ? "-" + text : text;
}

// A magnitude scaled by 10^decimals as plain digits with the point put back; zero carries
// no minus sign.
std::string ScaledDigits(std::uint64_t scaled, int decimals, bool negative)
{
    std::string digits = std::to_string(scaled);
    const auto width = static_cast<std::size_t>(decimals) + 1;
    if (digits.size() < width)
        digits.insert(0, width - digits.size(), '0');
    if (decimals > 0)
        digits.insert(digits.size() - static_cast<std::size_t>(decimals), 1, '.');
    return negative && scaled != 0 ? "-" + digits : digits;
}

std::size_t CodePoints(std::string_view text)
{
    std::size_t count = 0;
    for (const char c : text)
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

std::string Grouped(const std::string& plain, const NumberSeparators& separators, bool thousands)
{
    const bool negative = plain.front() == '-';
    const std::string_view unsignedPart = std::string_view(plain).substr(negative ? 1 : 0);
    const std::size_t point = unsignedPart.find('.');
    const std::string_view integer = unsignedPart.substr(0, point);

    std::string out = negative ? "-" : "";
    for (std::size_t i = 0; i < integer.size(); ++i) {
        if (thousands && i > 0 && (integer.size() - i) % 3 == 0)
            out += separators.Thousands;
        out += integer[i];
    }
    if (point != std::string_view::npos) {
        out += separators.Decimal;
        out += unsignedPart.substr(point + 1);
    }
    return out;
}

std::string FormatNumber(double x, int width, int decimals, bool thousands, const NumberSeparators& separators)
{
    std::string text = std::isfinite(x) ? Grouped(FixedDigits(x, decimals), separators, thousands) : "n/a";
    const std::size_t length = CodePoints(text);
    if (length < static_cast<std::size_t>(width))
        text.insert(0, static_cast<std::size_t>(width) - length, ' ');
    return text;
}

}  // namespace

int ReadCount(std::string_view format, std::size_t& pos)
{
    int value = 0;
    while (pos < format.size() && format[pos] >= '0' && format[pos] <= '9')
        value = value * 10 + (format[pos++] - '0');
    return value;
}

std::string FixedDigits(double x, int decimals)
{
    if (decimals <= MaxExactDecimals)
        if (const auto scaled = ExactScaledMagnitude(x, decimals))
            return ScaledDigits(*scaled, decimals, std::signbit(x));
    // Thirty digits beyond the last one kept decide the rounding exactly: a double that is
    // not an exact tie lies much further than 1e-30 of a unit away from one.
    return RoundedDigits(FixedText(x, decimals + 30), decimals);
}

std::string TypedDigits(double x, int decimals)
{
    return RoundedDigits(ShortestFixedText(x), decimals);
}

std::string FormatLine(std::string_view format, std::initializer_list<double> args, const NumberSeparators& separators)
{
    std::string out;
    auto next = args.begin();
    std::size_t pos = 0;
    while (pos < format.size()) {
        const char c = format[pos++];
        if (c != '%') {
            out += c;
            continue;
        }
        if (pos < format.size() && format[pos] == '%') {
            out += '%';
            ++pos;
            continue;
        }
        const int width = ReadCount(format, pos);
        int decimals = 2;
        if (pos < format.size() && format[pos] == '.') {
            ++pos;
            decimals = ReadCount(format, pos);
        }
        if (pos >= format.size() || (format[pos] != 'f' && format[pos] != 'n') || next == args.end())
            throw std::logic_error("bad format directive in \"" + std::string(format) + "\"");
        out += FormatNumber(*next++, width, decimals, format[pos++] == 'n', separators);
    }
    return out;
}

}  // namespace zarvell
