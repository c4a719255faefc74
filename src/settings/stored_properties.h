#pragma once

#include <array>
#include <string>
#include <string_view>

namespace zarvell {

// How a stored property is written to and read from the settings file.
enum class TPropertyKind {
    Truth,       // a check box's or radio button's Checked: "True" / "False"
    Number,      // a numeric field's Value, "." as the decimal point
    Integer,     // the known-device list's ItemIndex
    TabPage,     // the active tab's name, or "(null)"
    TextLines,   // the resistor list, in a section of its own
};

struct TStoredProperty {
    std::string_view Component;
    std::string_view Property;
    TPropertyKind Kind;

    // The key in the settings file: component and property joined by "_".
    [[nodiscard]] std::string Key() const { return std::string(Component) + "_" + std::string(Property); }
};

inline constexpr std::string_view SettingsFileName = "KTL_Zarvell.ini";
inline constexpr std::string_view SettingsSection = "Misc";
inline constexpr int SettingsVersion = 1;

// The properties kept between runs, in the order they are restored and saved.
extern const std::array<TStoredProperty, 61> StoredProperties;

}  // namespace zarvell
