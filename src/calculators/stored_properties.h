#pragma once

#include <string_view>
#include <vector>

#include "calculators/divider_description.h"
#include "calculators/psu_description.h"
#include "calculators/stored_property.h"
#include "calculators/value_description.h"

// The one table of the controls whose state is kept between runs, in the settings file's
// order: the calculators' controls as their descriptions hold them and the window's own.
// The window builds and restores its controls from it; zarvell-cli's --settings reader
// applies a settings file through it.
namespace zarvell {

struct StoredWindowControls {
    StoredProperty Tabs;
    StoredProperty ResistorList;
};

extern const StoredWindowControls WindowControls;

inline constexpr std::string_view SettingsFileName = "KTL_Zarvell.ini";
inline constexpr std::string_view SettingsSection = "Misc";
inline constexpr int SettingsVersion = 1;

// Every stored control, in the order they are restored and saved.
extern const std::vector<StoredProperty> StoredProperties;

// A calculator's stored controls: its fields', its arrangement buttons' and its fixed rows'.
[[nodiscard]] std::vector<const StoredProperty*> StoredControlsOf(const CalculatorDescription& calculator);

}  // namespace zarvell
