/*
 * Keeps INI text as an ordered list of sections, each an ordered list of keys with their values as
 * they stand in the file. Quotes are taken off when a value is read and put on when it is written,
 * so Parse and Text carry untouched values through as they were. Lookups walk the lists from the
 * front, so the first of two equal names is the one found.
 */
#include "settings/ini_file.h"

#include <algorithm>
#include <cctype>

#include "library/list_text.h"

namespace zarvell {
namespace {

bool SameName(std::string_view a, std::string_view b)
{
    // Given both ends of both texts, equal also fails when the lengths differ.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        // The casts matter because tolower is undefined for a negative char, which a byte above
        // 127 can be.
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

bool IsQuote(char c) { return c == '"' || c == '\''; }

// What a reader that strips blanks and one pair of quotes gives back for a stored value.
std::string_view ReadBack(std::string_view stored)
{
    stored = Trimmed(stored);
    // The length test keeps a lone quote from counting as both ends of a pair. The inside is not
    // trimmed again, so quoted blanks survive.
    if (stored.size() >= 2 && IsQuote(stored.front()) && stored.front() == stored.back())
        return stored.substr(1, stored.size() - 2);
    return stored;
}

// A value that the reader would change is wrapped in one further pair of double quotes.
std::string Stored(std::string_view value)
{
    // A value with a leading blank would lose it on reading, so it is wrapped; one already in
    // quotes gets a second pair, of which ReadBack removes the outer.
    if (ReadBack(value) == value)
        return std::string(value);
    return "\"" + std::string(value) + "\"";
}

}  // namespace

IniFile IniFile::Parse(std::string_view text)
{
    IniFile ini;
    // Points into sections_, where push_back may move the elements, so it is set anew after each
    // section is added.
    Section* current = nullptr;
    for (const std::string_view raw : SplitLines(text)) {
        const std::string_view line = Trimmed(raw);
        // Tested before the search for '=', so "[a=b]" is a section.
        if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
            ini.sections_.push_back({std::string(Trimmed(line.substr(1, line.size() - 2))), {}});
            current = &ini.sections_.back();
            continue;
        }
        const std::size_t equals = line.find('=');
        // An empty line holds no '=', so the test stops before front() is called on it.
        if (current == nullptr || equals == std::string_view::npos || line.front() == ';')
            continue;
        // The first '=' divides the line: "a=b=c" gives key "a" and value "b=c".
        current->Entries.push_back({std::string(Trimmed(line.substr(0, equals))), std::string(line.substr(equals + 1))});
    }
    return ini;
}

std::string IniFile::Text() const
{
    std::string text;
    for (const Section& section : sections_) {
        if (!text.empty())
            text += '\n';
        text += '[' + section.Name + "]\n";
        for (const Entry& entry : section.Entries)
            text += entry.Key + '=' + entry.Value + '\n';
    }
    return text;
}

std::optional<std::string> IniFile::ReadString(std::string_view section, std::string_view key) const
{
    const Section* found = FindSection(section);
    if (found == nullptr)
        return std::nullopt;
    for (const Entry& entry : found->Entries)
        if (SameName(entry.Key, key))
            return std::string(ReadBack(entry.Value));
    return std::nullopt;
}

bool IniFile::SectionExists(std::string_view section) const { return FindSection(section) != nullptr; }

std::vector<std::pair<std::string, std::string>> IniFile::ReadSection(std::string_view section) const
{
    std::vector<std::pair<std::string, std::string>> entries;
    // Unlike ReadString, this gives back repeated keys too.
    if (const Section* found = FindSection(section))
        for (const Entry& entry : found->Entries)
            entries.emplace_back(entry.Key, std::string(ReadBack(entry.Value)));
    return entries;
}

void IniFile::WriteString(std::string_view section, std::string_view key, std::string_view value)
{
    Section& target = SectionForWriting(section);
    for (Entry& entry : target.Entries) {
        if (SameName(entry.Key, key)) {
            // The key keeps its place and its spelling; just the value changes.
            entry.Value = Stored(value);
            return;
        }
    }
    target.Entries.push_back({std::string(key), Stored(value)});
}

void IniFile::EraseSection(std::string_view section)
{
    // Removes each section of that name, where a lookup would see just the first.
    std::erase_if(sections_, [&](const Section& s) { return SameName(s.Name, section); });
}

const IniFile::Section* IniFile::FindSection(std::string_view name) const
{
    const auto found = std::find_if(sections_.begin(), sections_.end(),
                                    [&](const Section& s) { return SameName(s.Name, name); });
    return found == sections_.end() ? nullptr : &*found;
}

IniFile::Section& IniFile::SectionForWriting(std::string_view name)
{
    const auto found = std::find_if(sections_.begin(), sections_.end(),
                                    [&](const Section& s) { return SameName(s.Name, name); });
    if (found != sections_.end())
        return *found;
    // Adding a section may move the others, so references obtained earlier must not be used
    // afterwards.
    sections_.push_back({std::string(name), {}});
    return sections_.back();
}

}  // namespace zarvell
