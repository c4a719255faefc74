#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/arrangement.h"
#include "library/field_spec.h"

// The one table of the controls whose state is kept between runs: per control its name
// (the window's object name and the first part of its settings key), its kind, the rule
// its number follows and the input it fills. The window builds and restores its controls
// from it; zarvell-cli's --settings reader applies a settings file through it.
namespace zarvell {

struct StoredInputs;

// How a stored property is written to and read from the settings file.
enum class PropertyKind {
    Truth,       // a check box's or radio button's Checked: "True" / "False"
    Number,      // a numeric field's Value, "." as the decimal point
    Integer,     // the known-device list's ItemIndex
    TabPage,     // the active tab's name, or "(null)"
    TextLines,   // the resistor list, in a section of its own
};

enum class StoredControlKind { NumericField, CheckBox, RadioButton, ComboBox, Memo, TabPages };

// The input a stored control fills, as a function picking it out of the inputs; a radio
// button fills its column's selection, and the combo box and the tab pages fill none.
struct StoredTarget {
    bool& (*Truth)(StoredInputs&) = nullptr;
    double& (*Number)(StoredInputs&) = nullptr;
    std::optional<ArrangementKind>& (*Selection)(StoredInputs&) = nullptr;
    std::optional<std::string>& (*Text)(StoredInputs&) = nullptr;
};

struct StoredProperty {
    std::string_view Component;
    std::string_view Property;
    PropertyKind Kind;
    StoredControlKind Control = StoredControlKind::NumericField;
    NumericRule Rule = NumericRule::Plain;        // a numeric field's
    ArrangementKind Arrangement = ArrangementKind::R2;  // the arrangement a radio button selects
    StoredTarget Target{};
    // A design check's field is written only once it differs from this value, or when the
    // file already holds its key, so that files of users who never set one stay as they were.
    std::optional<double> WrittenOnceNot{};

    // The key in the settings file: component and property joined by "_".
    [[nodiscard]] std::string Key() const { return std::string(Component) + "_" + std::string(Property); }
};

// A "Fixed Values" row: the box, the value in ohms and the tolerance in per cent.
struct StoredFixedRow {
    StoredProperty Fixed;
    StoredProperty Value;
    StoredProperty Tol;
};
using StoredFixedRows = std::array<StoredFixedRow, 3>;

// The arrangement radio buttons are listed in their column's order.
// The design checks of a tab: power per resistor and temperature drift.
struct StoredDesignChecks {
    StoredProperty MaxPower, Tcr, TempMin, TempMax;
};

struct StoredDividerControls {
    StoredProperty Ratio, Tol;
    StoredProperty InputDontCare, InputMin, InputMax;
    StoredProperty OutputDontCare, OutputMin, OutputMax;
    std::array<StoredProperty, 5> Arrangements;
    StoredFixedRows Fixed;
    StoredProperty InputVoltage;
    StoredDesignChecks Checks;
};

struct StoredPsuControls {
    StoredProperty VoutMax, VoutMin, IdivMax;
    StoredProperty VrefMax, VrefMin, IrefMax, IrefMin;
    StoredProperty ShowPonderings, KnownDevice;
    std::array<StoredProperty, 5> Arrangements;
    StoredFixedRows Fixed;
    StoredProperty IdivMin;
    StoredDesignChecks Checks;
};

struct StoredResistorValueControls {
    StoredProperty Value, Tol;
    std::array<StoredProperty, 3> Arrangements;
    StoredFixedRows Fixed;
    StoredProperty Voltage;
    StoredDesignChecks Checks;
};

struct StoredWindowControls {
    StoredProperty Tabs;
    StoredProperty ResistorList;
};

extern const StoredDividerControls DividerControls;
extern const StoredPsuControls PsuControls;
extern const StoredResistorValueControls ResistorValueControls;
extern const StoredWindowControls WindowControls;

inline constexpr std::string_view SettingsFileName = "KTL_Zarvell.ini";
inline constexpr std::string_view SettingsSection = "Misc";
inline constexpr int SettingsVersion = 1;

// Every stored control, in the order they are restored and saved.
extern const std::array<StoredProperty, 76> StoredProperties;

}  // namespace zarvell
