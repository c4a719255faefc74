#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "settings/ini_file.h"
#include "calculators/stored_properties.h"

namespace zarvell {

// A stored property's value: Checked (bool), Value (double), ItemIndex (int), the active
// tab's name or "(null)" (TabName), or the resistor list text (ListTextValue).
struct TabName {
    std::string Name;
    bool operator==(const TabName&) const = default;
};
struct ListTextValue {
    std::string Text;
    bool operator==(const ListTextValue&) const = default;
};
using StoredValue = std::variant<bool, double, int, TabName, ListTextValue>;

struct RestoredValue {
    const StoredProperty* Property;
    StoredValue Value;
};

// The section that holds the resistor list's lines.
[[nodiscard]] std::string ListSectionName();

// Numbers in the general format with "." as decimal point: fixed notation from 0.00001 up
// to 18 digits before the point, scientific ("1E-6", "2.5E20") elsewhere; the shortest
// text that reads back as the same double.
[[nodiscard]] std::string FormatSettingsNumber(double value);

// Settings are restored only from a file whose FormVersion is at least 1.
[[nodiscard]] bool HasRestorableSettings(const IniFile& ini);

// The values to restore, in the order of the stored properties: a missing key, or text
// that is not a value of the property's kind, gives no entry (the control keeps its value);
// an integer that is not an integer reads as 0; a list with no lines gives no entry.
[[nodiscard]] std::vector<RestoredValue> ReadStoredValues(const IniFile& ini);

// A property's value as the settings file writes it ("True", "0.5", "7", "tsDiv"); for the
// list, its text.
[[nodiscard]] std::string StoredValueText(const StoredValue& value);

// A property's value read from the settings file's text, as ReadStoredValues reads it:
// nothing for text that is not a value of the property's kind; an integer that is not an
// integer reads as 0. The list's text is read as it is.
[[nodiscard]] std::optional<StoredValue> ReadStoredValueText(const StoredProperty& property, std::string_view text);

// Writes one property, except a design check's at its unset value that the file does not
// hold yet; the list text erases its section and rewrites it at the end of the
// file, with nothing after the erasure for an empty text.
void WriteStoredValue(IniFile& ini, const StoredProperty& property, const StoredValue& value);

}  // namespace zarvell
