#include "library/inventory_value.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <vector>

#include "library/number_text.h"
#include "library/resistance_text.h"

namespace zarvell {
namespace {

// Blanks as inventories write them: ASCII space and tab, no-break space, narrow no-break space.
constexpr std::array<std::string_view, 4> Blanks{" ", "\t", "\xC2\xA0", "\xE2\x80\xAF"};

// The units a resistance may end with; the longer of two that share an ending comes first.
constexpr std::array<std::string_view, 4> OhmUnits{"ohms", "ohm", "\xCE\xA9", "\xE2\x84\xA6"};

constexpr std::string_view PlusMinus = "\xC2\xB1";

std::string_view TrimBlanks(std::string_view text)
{
    for (bool trimmed = true; trimmed;) {
        trimmed = false;
        for (const std::string_view blank : Blanks) {
            if (text.starts_with(blank)) {
                text.remove_prefix(blank.size());
                trimmed = true;
            }
            if (text.ends_with(blank)) {
                text.remove_suffix(blank.size());
                trimmed = true;
            }
        }
    }
    return text;
}

bool EndsWithIgnoringCase(std::string_view text, std::string_view ending)
{
    return text.size() >= ending.size() &&
           std::equal(ending.begin(), ending.end(), text.end() - static_cast<std::ptrdiff_t>(ending.size()),
                      [](char a, char b) {
                          return std::tolower(static_cast<unsigned char>(a)) ==
                                 std::tolower(static_cast<unsigned char>(b));
                      });
}

std::string_view WithoutOhmUnit(std::string_view text)
{
    for (const std::string_view unit : OhmUnits)
        if (EndsWithIgnoringCase(text, unit))
            return TrimBlanks(text.substr(0, text.size() - unit.size()));
    return text;
}

// "10 k" becomes "10k", "1 Meg" becomes "1M": the multiplier joined to its number.
std::string JoinMultiplier(std::string_view text)
{
    std::string multiplier;
    if (EndsWithIgnoringCase(text, "meg")) {
        multiplier = "M";
        text.remove_suffix(3);
    } else if (!text.empty() && IsResistanceMultiplier(text.back())) {
        multiplier = std::string(1, text.back());
        text.remove_suffix(1);
    }
    return std::string(TrimBlanks(text)) + multiplier;
}

// "1,000" may be a thousand with its digits grouped rather than one with three decimals: a
// comma after one to three digits, the first not 0, and before exactly three digits.
bool CommaMayGroupThousands(std::string_view text)
{
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    const std::size_t comma = text.find(',');
    if (comma == std::string_view::npos || comma == 0 || comma > 3 || text.front() == '0')
        return false;
    const std::string_view before = text.substr(0, comma);
    const std::string_view after = text.substr(comma + 1);
    const auto afterDigits = std::find_if_not(after.begin(), after.end(), isDigit);
    return std::all_of(before.begin(), before.end(), isDigit) && afterDigits - after.begin() == 3;
}

std::optional<double> NonNegative(std::optional<double> value)
{
    return value && *value >= 0.0 ? value : std::nullopt;
}

// A number read with "." as the decimal mark, or with "," where the text has no point.
std::optional<double> ReadWithEitherMark(std::string_view text, auto read)
{
    if (const auto withPoint = read(text, "."))
        return withPoint;
    if (CommaMayGroupThousands(text))
        return std::nullopt;
    return read(text, ",");
}

std::vector<std::string_view> Words(std::string_view text)
{
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t start = text.find_first_not_of(" \t", at);
        if (start == std::string_view::npos)
            break;
        const std::size_t end = std::min(text.find_first_of(" \t", start), text.size());
        std::string_view word = text.substr(start, end - start);
        while (!word.empty() && (word.back() == ',' || word.back() == ';'))
            word.remove_suffix(1);
        words.push_back(word);
        at = end;
    }
    return words;
}

// A unit word that may follow a number in a description: "OHM", "kOhm", "Ω", "kΩ", "K";
// never a word with digits, which is a value of its own ("0603 1Kohms" is not 6031 kΩ).
bool IsUnitWord(std::string_view word)
{
    const bool hasDigit = std::any_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; });
    return !word.empty() && !hasDigit && ReadInventoryResistance(std::string("1") + std::string(word)).has_value();
}

}  // namespace

std::optional<double> ReadInventoryResistance(std::string_view text)
{
    const std::string shorthand = JoinMultiplier(WithoutOhmUnit(TrimBlanks(text)));
    return NonNegative(ReadWithEitherMark(
        shorthand, [](std::string_view number, std::string_view mark) { return ParseResistance(number, mark); }));
}

std::optional<double> ReadInventoryTolerance(std::string_view text, bool fraction)
{
    std::string_view number = TrimBlanks(text);
    for (const std::string_view sign : {PlusMinus, std::string_view("+/-"), std::string_view("+-")})
        if (number.starts_with(sign))
            number = TrimBlanks(number.substr(sign.size()));
    const bool percent = number.ends_with('%');
    if (percent)
        number = TrimBlanks(number.substr(0, number.size() - 1));
    // A fraction is read with the point moved two places, so "0.07" is exactly 7 %.
    const std::string scaled = std::string(number) + (fraction && !percent ? "e2" : "");
    return NonNegative(ReadWithEitherMark(
        scaled, [](std::string_view digits, std::string_view mark) { return ParseNumber(digits, mark); }));
}

namespace {

// The one value found among candidates, nothing when none or two different ones are.
class OneValue {
public:
    void Add(std::optional<double> value)
    {
        if (value && found_ && *value != *found_)
            ambiguous_ = true;
        found_ = value ? value : found_;
    }
    [[nodiscard]] std::optional<double> Value() const { return ambiguous_ ? std::nullopt : found_; }

private:
    std::optional<double> found_;
    bool ambiguous_ = false;
};

}  // namespace

std::optional<double> FindResistanceInDescription(std::string_view text)
{
    const std::vector<std::string_view> words = Words(text);
    OneValue found;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (!ParseNumber(words[i], ".") && !ParseNumber(words[i], ","))
            found.Add(ReadInventoryResistance(words[i]));
        else if (i + 1 < words.size() && IsUnitWord(words[i + 1]))
            found.Add(ReadInventoryResistance(std::string(words[i]) + std::string(words[i + 1])));
    }
    return found.Value();
}

std::optional<double> FindToleranceInDescription(std::string_view text)
{
    const std::vector<std::string_view> words = Words(text);
    OneValue found;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (words[i] == "%" && i > 0)
            found.Add(ReadInventoryTolerance(std::string(words[i - 1]) + "%", false));
        else if (words[i].size() > 1 && words[i].ends_with('%'))
            found.Add(ReadInventoryTolerance(words[i], false));
    }
    return found.Value();
}

}  // namespace zarvell
