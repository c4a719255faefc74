/*
 * Turns list text into table entries in one pass over its lines. LoadResistorList classifies each
 * line and keeps the current range; a value line goes through FirstTwoWords and ConvertWord to
 * become a TResistor added under that range. A word that does not parse throws out of the loop,
 * which ends the load at that line.
 */
#include "library/list_parser.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "library/list_text.h"
#include "library/number_text.h"
#include "library/zarvell_error.h"

namespace zarvell {
namespace {

// A comma separates words even when it is also the decimal mark, so "4,7" reads as the two words
// "4" and "7".
bool IsSeparator(char c) { return c == ' ' || c == ','; }

// The first two words of a value line; a missing word is empty.
std::array<std::string_view, 2> FirstTwoWords(std::string_view line)
{
    std::array<std::string_view, 2> words;
    std::size_t pos = 0;
    for (auto& word : words) {
        while (pos < line.size() && IsSeparator(line[pos]))
            ++pos;
        const std::size_t start = pos;
        while (pos < line.size() && !IsSeparator(line[pos]))
            ++pos;
        word = line.substr(start, pos - start);
    }
    return words;
}

// The word as the error message quotes it. A NUL byte would end the message wherever it is
// read as a C string (the error box, stderr), losing the rest of it, so it is shown as
// U+2400 SYMBOL FOR NULL.
std::string QuotedWord(std::string_view word)
{
    std::string quoted = "'";
    for (const char c : word) {
        if (c == '\0')
            quoted += "\xE2\x90\x80";
        else
            quoted += c;
    }
    return quoted + "'";
}

// A missing word arrives empty and fails like any other, so a line holding only "4700" reports ''
// as the bad word.
double ConvertWord(std::string_view word, std::string_view decimalSeparator, std::size_t lineNumber)
{
    const auto value = ParseNumber(word, decimalSeparator);
    if (!value)
        throw ListLineError(QuotedWord(word) + " is not a valid floating point value", lineNumber);
    return *value;
}

TResistor ReadValueLine(std::string_view line, std::string_view decimalSeparator, std::size_t lineNumber)
{
    const auto [value_word, tol_word] = FirstTwoWords(line);
    const double value = ConvertWord(value_word, decimalSeparator, lineNumber);
    const double tol = ConvertWord(tol_word, decimalSeparator, lineNumber);
    // The list gives per cent and the table holds a fraction: 5 becomes 0.05.
    return {value, tol / 100.0, true};
}

constexpr std::string_view BeginMarker = "begin";

}  // namespace

std::string RangeName(std::string_view beginLine)
{
    // The min keeps substr from throwing when the line is shorter than the marker.
    std::string_view name = beginLine.substr(std::min(beginLine.size(), BeginMarker.size()));
    const std::size_t first = name.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    name = name.substr(first, name.find_last_not_of(" \t") - first + 1);
    // The size check stops a lone quote from counting as both the opening and the closing one.
    if (name.size() >= 2 && name.front() == '"' && name.back() == '"')
        name = name.substr(1, name.size() - 2);
    return std::string(name);
}

ListLineError::ListLineError(const std::string& message, std::size_t lineNumber)
    : ZarvellError(message), lineNumber_(lineNumber)
{
}

void LoadResistorList(std::string_view listText, CandidateTable& table, std::string_view decimalSeparator)
{
    // The old entries go before anything is parsed, so a failed load does not bring them back.
    table.ClearResistorTable();
    bool inRange = false;
    std::int32_t range = NoRange;
    std::size_t lineNumber = 0;
    for (const std::string_view line : SplitLines(listText)) {
        // Counted before the skips below, so empty and comment lines keep the number in step with
        // the text.
        ++lineNumber;
        if (line.empty() || line.front() == ';')
            continue;
        // A prefix match: a second "begin" without an "end" between simply starts the next range.
        if (line.starts_with(BeginMarker)) {
            inRange = true;
            range = table.AddRange(RangeName(line));
        } else if (line.starts_with("end")) {
            inRange = false;
        } else if (inRange) {
            table.AddResistor(ReadValueLine(line, decimalSeparator, lineNumber), range);
        }
    }
}

}  // namespace zarvell
