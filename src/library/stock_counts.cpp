/*
 * Reads the counts in stock out of a resistor list's text and keeps them by part. FromList takes
 * value lines only between a "begin" and an "end" and hands each line's value, tolerance and
 * optional count to Add, which merges repeated parts. CountOf looks a part up through the same
 * KeyOf that stored it, so a part is found only if its value and tolerance match the list's bit
 * for bit.
 */
#include "library/stock_counts.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string>

#include "library/bit_cast.h"
#include "library/list_parser.h"
#include "library/list_text.h"
#include "library/number_text.h"

namespace zarvell {
namespace {

constexpr std::string_view CountPrefix = "qty=";

bool IsSeparator(char c)
{
    return c == ' ' || c == ',';
}

// The first three words of a value line, cut as the list cuts them; a missing word is empty.
std::array<std::string_view, 3> FirstThreeWords(std::string_view line)
{
    // A run of separators counts as one: "100, 1,qty=120" gives "100", "1" and "qty=120".
    std::array<std::string_view, 3> words;
    std::size_t at = 0;
    for (auto& word : words) {
        while (at < line.size() && IsSeparator(line[at]))
            ++at;
        const std::size_t start = at;
        while (at < line.size() && !IsSeparator(line[at]))
            ++at;
        word = line.substr(start, at - start);
    }
    return words;
}

double ReadNumber(std::string_view word, std::string_view decimalSeparator, std::size_t lineNumber)
{
    const auto number = ParseNumber(word, decimalSeparator);
    if (!number)
        throw ListLineError("'" + std::string(word) + "' is not a valid floating point value", lineNumber);
    return *number;
}

// The count a third word names; nothing for a word that names none.
std::optional<std::uint64_t> ReadCount(std::string_view word, std::size_t lineNumber)
{
    if (!word.starts_with(CountPrefix))
        return std::nullopt;
    const std::string_view digits = word.substr(CountPrefix.size());
    std::uint64_t count = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), count);
    // from_chars stops at the first character that is no digit, so the whole word must also be
    // used up: "qty=12x" fails, as do "qty=" and "qty=-1".
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() || count > MostInStock)
        throw ListLineError("'" + std::string(word) +
                                "' is not a count in stock: write qty= and a whole number up to " +
                                std::to_string(MostInStock),
                            lineNumber);
    return count;
}

}  // namespace

StockCounts StockCounts::FromList(std::string_view listText, std::string_view decimalSeparator)
{
    StockCounts counts;
    bool inRange = false;
    std::size_t lineNumber = 0;
    for (const std::string_view line : SplitLines(listText)) {
        // Counted before any line is passed over, so that an error names the line's place in the
        // whole text.
        ++lineNumber;
        if (line.empty() || line.front() == ';')
            continue;
        if (line.starts_with("begin")) {
            inRange = true;
        } else if (line.starts_with("end")) {
            inRange = false;
        } else if (inRange) {
            const auto [valueWord, tolWord, countWord] = FirstThreeWords(line);
            const double value = ReadNumber(valueWord, decimalSeparator, lineNumber);
            // The list writes percent, the key holds a fraction: 5 becomes 0.05.
            const double tol = ReadNumber(tolWord, decimalSeparator, lineNumber) / 100.0;
            counts.Add({value, tol, true}, ReadCount(countWord, lineNumber));
        }
    }
    return counts;
}

void StockCounts::Add(const TResistor& part, std::optional<std::uint64_t> count)
{
    // Stays true even when the part's count is dropped below, since Empty asks only whether some
    // line named one.
    counted_ = counted_ || count.has_value();
    const auto [at, added] = counts_.try_emplace(KeyOf(part), count);
    if (added)
        return;
    // One line without a count leaves the part without a limit for good: 120, then none, then 30
    // still gives none. Neither addend exceeds 2^53, so the sum fits in 64 bits before it is
    // capped.
    if (!at->second || !count)
        at->second = std::nullopt;
    else
        at->second = std::min(*at->second + *count, MostInStock);
}

StockCounts::PartKey StockCounts::KeyOf(const TResistor& part)
{
    // -0.0 compares equal to 0.0 though its bits differ, so this gives both the same key.
    const double value = part.Value == 0.0 ? 0.0 : part.Value;
    const double tol = part.Tol == 0.0 ? 0.0 : part.Tol;
    return {BitCast<std::uint64_t>(value), BitCast<std::uint64_t>(tol)};
}

std::optional<std::uint64_t> StockCounts::CountOf(const TResistor& part) const
{
    const auto at = counts_.find(KeyOf(part));
    return at == counts_.end() ? std::nullopt : at->second;
}

}  // namespace zarvell
