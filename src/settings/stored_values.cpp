/*
 * Translates stored properties between typed values and the texts of an INI file. Reading goes
 * through StoredProperties in order, and ReadValue sends the list to ReadListText, which has a
 * section of its own, and the rest through ReadStoredValueText, which picks a parser by the
 * property's kind. Writing mirrors this: WriteStoredValue either rewrites the list section or
 * stores the text from StoredValueText under the property's key.
 */
#include "settings/stored_values.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cctype>
#include <map>

#include "library/double_text.h"
#include "library/list_text.h"
#include "library/number_text.h"

namespace zarvell {
namespace {

bool SameText(std::string_view a, std::string_view b)
{
    // The four-iterator form of std::equal also compares lengths, so a prefix does not match. The
    // casts are needed because std::tolower is undefined for negative char values.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

std::optional<int> ParseInteger(std::string_view text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be the number: "12 " and "" give nothing, and so does "+5", since
    // from_chars takes no leading plus.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::string ScientificText(double value)
{
    const std::string scientific = ShortestScientificText(value);
    const std::string_view text = scientific;
    const std::size_t e = text.find('e');
    // The plus sign is stepped over because ParseInteger refuses it, and going through an int
    // drops leading zeros: "2.5e+20" becomes "2.5E20" and "1e-06" becomes "1E-6".
    const int exponent = *ParseInteger(text.substr(text[e + 1] == '+' ? e + 2 : e + 1));
    return std::string(text.substr(0, e)) + "E" + std::to_string(exponent);
}

std::optional<StoredValue> ReadTruth(std::string_view text)
{
    if (SameText(text, "True"))
        return true;
    if (SameText(text, "False"))
        return false;
    return std::nullopt;
}

std::optional<StoredValue> ReadNumber(std::string_view text)
{
    const auto value = ParseNumber(text, ".");
    return value ? std::optional<StoredValue>(*value) : std::nullopt;
}

// The lines of the list section. Count says how many; a missing item is an empty line, but
// items past the last one present are not made up, so a damaged Count builds nothing big.
// A saved line takes several bytes of the section (its "ItemN=" key and a line break), so a
// section whose lines would outnumber its bytes is damaged (an item far beyond the others):
// like any value that cannot be read it is skipped, and it builds nothing big.
std::optional<StoredValue> ReadListText(const IniFile& ini)
{
    std::optional<int> count;
    std::map<int, std::string> items;
    std::size_t sectionBytes = 0;
    for (auto& [key, value] : ini.ReadSection(ListSectionName())) {
        // The 2 stands for the "=" and one line break character, so the sum does not exceed what
        // the entries need in the file.
        sectionBytes += key.size() + value.size() + 2;
        // The first Count wins. One that does not parse is held as 0, which still shuts out a
        // later duplicate and makes the list unreadable below. For items too, try_emplace keeps
        // the first of two equal indexes; negative indexes are dropped.
        if (SameText(key, "Count") && !count)
            count = ParseInteger(value).value_or(0);
        else if (key.size() > 4 && SameText(key.substr(0, 4), "Item"))
            if (const auto index = ParseInteger(std::string_view(key).substr(4)); index && *index >= 0)
                items.try_emplace(*index, std::move(value));
    }
    if (!count || *count <= 0)
        return std::nullopt;
    // The map is sorted, so its last key is the highest index. The cast comes before the + 1 so
    // that the largest int does not overflow.
    const std::size_t present = items.empty() ? 0 : static_cast<std::size_t>(items.rbegin()->first) + 1;
    // With Count=5 and only Item0 "a" and Item2 "c", present is 3, so three lines are built: "a",
    // an empty one for the missing Item1, and "c".
    const std::size_t lines = std::min(static_cast<std::size_t>(*count), present);
    // Count=2000000 with a single Item1000000=1K gives 14 + 15 = 29 bytes but 1000001 lines, so
    // the list is skipped before any text is built.
    if (lines > sectionBytes)
        return std::nullopt;
    std::string text;
    for (std::size_t i = 0; i < lines; ++i) {
        const auto item = items.find(static_cast<int>(i));
        text += (item == items.end() ? std::string() : item->second) + "\n";
    }
    return ListTextValue{text};
}

std::optional<StoredValue> ReadValue(const IniFile& ini, const StoredProperty& property)
{
    if (property.Kind == PropertyKind::TextLines)
        return ReadListText(ini);
    const auto text = ini.ReadString(SettingsSection, property.Key());
    if (!text)
        return std::nullopt;
    return ReadStoredValueText(property, *text);
}

void WriteListText(IniFile& ini, const std::string& text)
{
    const std::string section = ListSectionName();
    // Erasing first keeps old items from surviving when the new list is shorter than the saved
    // one.
    ini.EraseSection(section);
    const auto lines = SplitLines(text);
    if (lines.empty())
        return;
    ini.WriteString(section, "Count", std::to_string(lines.size()));
    for (std::size_t i = 0; i < lines.size(); ++i)
        ini.WriteString(section, "Item" + std::to_string(i), lines[i]);
}

}  // namespace

std::string StoredValueText(const StoredValue& value)
{
    if (const bool* truth = std::get_if<bool>(&value))
        return *truth ? "True" : "False";
    if (const double* number = std::get_if<double>(&value))
        return FormatSettingsNumber(*number);
    if (const int* integer = std::get_if<int>(&value))
        return std::to_string(*integer);
    if (const auto* list = std::get_if<ListTextValue>(&value))
        return list->Text;
    // TabName is the only alternative left here; one added to StoredValue needs a branch above, or
    // std::get throws.
    return std::get<TabName>(value).Name;
}

std::optional<StoredValue> ReadStoredValueText(const StoredProperty& property, std::string_view text)
{
    switch (property.Kind) {
    case PropertyKind::Truth:
        return ReadTruth(text);
    case PropertyKind::Number:
        return ReadNumber(text);
    case PropertyKind::Integer:
        // Integers differ from the other kinds: bad text still gives an entry, with 0, so the
        // control is changed.
        return ParseInteger(text).value_or(0);
    case PropertyKind::TabPage:
        return TabName{std::string(text)};
    case PropertyKind::TextLines:
        break;
    }
    return ListTextValue{std::string(text)};
}

std::string ListSectionName() { return std::string(SettingsSection) + ".mResistors_Lines"; }

std::string FormatSettingsNumber(double value)
{
    const double magnitude = std::abs(value);
    // Zero is kept out by name, since its magnitude lies below the lower limit. 0.00001 itself is
    // still fixed, while 0.000001 is scientific.
    if (value != 0.0 && (magnitude < 0.00001 || magnitude >= 1e18))
        return ScientificText(value);
    // Negative zero compares equal to 0.0 and is replaced by plain zero, so no minus sign is
    // written for it.
    return ShortestFixedText(value == 0.0 ? 0.0 : value);
}

bool HasRestorableSettings(const IniFile& ini)
{
    const auto version = ini.ReadString(SettingsSection, "FormVersion");
    // A missing version gives false, and one that does not parse counts as 0.
    return version && ParseInteger(*version).value_or(0) >= SettingsVersion;
}

std::vector<RestoredValue> ReadStoredValues(const IniFile& ini)
{
    std::vector<RestoredValue> values;
    for (const StoredProperty& property : StoredProperties)
        if (auto value = ReadValue(ini, property))
            values.push_back({&property, std::move(*value)});
    return values;
}

namespace {

// A number equal to figure, or a box whose state figure stands for (0 clear, 1 ticked).
bool HoldsFigure(const StoredValue& value, double figure)
{
    // The comparison is exact, with no tolerance. Integers, tab names and list texts never match a
    // figure.
    if (const double* number = std::get_if<double>(&value))
        return *number == figure;
    if (const bool* truth = std::get_if<bool>(&value))
        return (*truth ? 1.0 : 0.0) == figure;
    return false;
}

}  // namespace

void WriteStoredValue(IniFile& ini, const StoredProperty& property, const StoredValue& value)
{
    // The value is left out only while the key is absent. If the file already holds 5 and the
    // value returns to a WrittenOnceNot of 0, the 0 must be written, or the next start would
    // restore the 5.
    if (property.WrittenOnceNot && HoldsFigure(value, *property.WrittenOnceNot) &&
        !ini.ReadString(SettingsSection, property.Key()))
        return;
    // The value must hold the list alternative for a TextLines property; std::get throws
    // otherwise.
    if (property.Kind == PropertyKind::TextLines)
        WriteListText(ini, std::get<ListTextValue>(value).Text);
    else
        ini.WriteString(SettingsSection, property.Key(), StoredValueText(value));
}

}  // namespace zarvell
