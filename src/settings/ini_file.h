#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The settings file: an INI file read and written with the semantics of a desktop profile.
// Sections and keys are found without regard to case; keys stay in the order they were
// first written; a new section goes at the end, so an erased and rewritten section moves
// there. Values are read with blanks stripped and one pair of enclosing quotes removed,
// and written so that they read back exactly.
namespace zarvell {

class IniFile {
public:
    // Reads INI text with any line ends. Lines that are neither "[section]" nor "key=value"
    // are ignored; keys before the first section belong to no section and are never found.
    [[nodiscard]] static IniFile Parse(std::string_view text);

    // The file's text, "\n" after every line and an empty line between sections.
    [[nodiscard]] std::string Text() const;

    [[nodiscard]] std::optional<std::string> ReadString(std::string_view section, std::string_view key) const;
    [[nodiscard]] bool SectionExists(std::string_view section) const;
    // Every key of a section with its value as read back, in file order.
    [[nodiscard]] std::vector<std::pair<std::string, std::string>> ReadSection(std::string_view section) const;

    void WriteString(std::string_view section, std::string_view key, std::string_view value);
    void EraseSection(std::string_view section);

private:
    struct Entry {
        std::string Key;
        std::string Value;  // as it stands in the file
    };
    struct Section {
        std::string Name;
        std::vector<Entry> Entries;
    };

    [[nodiscard]] const Section* FindSection(std::string_view name) const;
    [[nodiscard]] Section& SectionForWriting(std::string_view name);

    std::vector<Section> sections_;
};

}  // namespace zarvell
