#include "library/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "library/double_text.h"

namespace zarvell {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t SkipDigits(std::string_view text, std::size_t pos)
{
    while (pos < text.size() && IsDigit(text[pos]))
        ++pos;
    return pos;
}

// Rewrites the word into the form from_chars reads ("." as the point, no "+"), or
// returns nothing when it does not follow the grammar.
std::optional<std::string> Canonical(std::string_view word, std::string_view decimalSeparator)
{
    std::string out;
    std::size_t pos = 0;
    if (pos < word.size() && (word[pos] == '+' || word[pos] == '-')) {
        if (word[pos] == '-')
            out += '-';
        ++pos;
    }
    const std::size_t integerEnd = SkipDigits(word, pos);
    out.append(word.substr(pos, integerEnd - pos));
    std::size_t digitCount = integerEnd - pos;
    pos = integerEnd;
    if (!decimalSeparator.empty() && word.substr(pos).starts_with(decimalSeparator)) {
        pos += decimalSeparator.size();
        const std::size_t fractionEnd = SkipDigits(word, pos);
        out += '.';
        out.append(word.substr(pos, fractionEnd - pos));
        digitCount += fractionEnd - pos;
        pos = fractionEnd;
    }
    if (digitCount == 0)
        return std::nullopt;
    if (pos < word.size() && (word[pos] == 'e' || word[pos] == 'E')) {
        out += 'e';
        ++pos;
        if (pos < word.size() && (word[pos] == '+' || word[pos] == '-'))
            out += word[pos++];
        const std::size_t exponentEnd = SkipDigits(word, pos);
        if (exponentEnd == pos)
            return std::nullopt;
        out.append(word.substr(pos, exponentEnd - pos));
        pos = exponentEnd;
    }
    if (pos != word.size())
        return std::nullopt;
    return out;
}

// Whether a number outside the range of a double lies below 1 in magnitude (too small for
// a double) rather than above it (too large). The exponent's sign alone does not tell:
// "0.000...01" has none and "1000...00e-10" has a negative one. The place of the first
// significant digit plus the exponent does.
bool IsBelowOne(std::string_view canonical)
{
    const std::size_t e = canonical.find('e');
    const std::string_view mantissa = canonical.substr(0, e);
    const std::size_t first = mantissa.find_first_of("123456789");
    if (first == std::string_view::npos)
        return true;
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    long long magnitude = first < point ? static_cast<long long>(point - first) - 1
                                        : -static_cast<long long>(first - point);
    if (e != std::string_view::npos) {
        std::size_t pos = e + 1;
        const bool negative = canonical[pos] == '-';
        if (canonical[pos] == '-' || canonical[pos] == '+')
            ++pos;
        // Saturated well beyond any place a word of digits can reach, so it cannot overflow.
        constexpr long long Saturation = 1'000'000'000'000'000;
        long long exponent = 0;
        for (; pos < canonical.size(); ++pos)
            exponent = std::min(exponent * 10 + (canonical[pos] - '0'), Saturation);
        magnitude += negative ? -exponent : exponent;
    }
    return magnitude < 0;
}

}  // namespace

std::optional<double> ParseNumber(std::string_view word, std::string_view decimalSeparator)
{
    const auto canonical = Canonical(word, decimalSeparator);
    if (!canonical)
        return std::nullopt;
    double value = 0.0;
    const char* first = canonical->data();
    const char* last = first + canonical->size();
    const auto [end, error] = ReadDouble(first, last, value);
    if (error == std::errc::result_out_of_range) {
        // Too small for a double reads as zero; too large is no number.
        if (!IsBelowOne(*canonical))
            return std::nullopt;
        return canonical->front() == '-' ? -0.0 : 0.0;
    }
    if (error != std::errc() || end != last || !std::isfinite(value))
        return std::nullopt;
    return value;
}

}  // namespace zarvell
