/*
 * Counts the parts named in a cell and, apart from them, the resistors. CountReferences cuts the
 * cell at separators, CountItem turns each piece into a count, and ReadReference checks one
 * reference. A piece that fails at any level makes the whole cell fail, so ordinary text is not
 * mistaken for a partial list.
 */
#include "library/reference_list.h"

#include <cctype>
#include <charconv>
#include <string>

namespace zarvell {
namespace {

struct Reference {
    std::string Letters;
    unsigned long Number = 0;
};

bool IsListSeparator(char c)
{
    return c == ',' || c == ';' || c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

std::string UpperLetters(std::string_view text)
{
    std::string upper;
    for (const char c : text)
        upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper;
}

// "R12": letters, then digits to the end; nothing for anything else.
std::optional<Reference> ReadReference(std::string_view text)
{
    std::size_t letters = 0;
    // isalpha is undefined for negative char values, hence the cast.
    while (letters < text.size() && std::isalpha(static_cast<unsigned char>(text[letters])))
        ++letters;
    if (letters == 0 || letters == text.size())
        return std::nullopt;
    // Upper case lets "R1-r4" pass as a range of the same letters.
    Reference reference{UpperLetters(text.substr(0, letters)), 0};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data() + letters, end, reference.Number);
    // Rejects trailing characters, as in "R12A", and numbers too large for unsigned long.
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return reference;
}

// One reference, or a range of them ("R1-R4"), as a count of parts.
std::optional<ReferenceCount> CountItem(std::string_view item)
{
    // Without a dash, substr takes the whole item. With two, as in "R1-R2-R3", the second half
    // fails to read.
    const std::size_t dash = item.find('-');
    const auto first = ReadReference(item.substr(0, dash));
    if (!first)
        return std::nullopt;
    unsigned long parts = 1;
    if (dash != std::string_view::npos) {
        const auto last = ReadReference(item.substr(dash + 1));
        if (!last || last->Letters != first->Letters || last->Number < first->Number)
            return std::nullopt;
        // Both ends count: R1-R4 is 4 - 1 + 1 = 4 parts.
        parts = last->Number - first->Number + 1;
    }
    return ReferenceCount{parts, first->Letters == "R" ? parts : 0};
}

}  // namespace

std::optional<ReferenceCount> CountReferences(std::string_view cell)
{
    ReferenceCount count;
    std::size_t at = 0;
    while (at < cell.size()) {
        if (IsListSeparator(cell[at])) {
            ++at;
            continue;
        }
        std::size_t end = at;
        while (end < cell.size() && !IsListSeparator(cell[end]))
            ++end;
        const auto item = CountItem(cell.substr(at, end - at));
        if (!item)
            return std::nullopt;
        // Repeats are not detected: "R1,R1" counts as 2.
        count.Parts += item->Parts;
        count.Resistors += item->Resistors;
        at = end;
    }
    // Reached by an empty cell or one of separators alone.
    if (count.Parts == 0)
        return std::nullopt;
    return count;
}

}  // namespace zarvell
