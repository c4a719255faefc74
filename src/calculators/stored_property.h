#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/arrangement.h"
#include "library/field_spec.h"

// A control whose state is kept between runs: its name (the window's object name and the
// first part of its settings key), its kind, the rule its number follows and the input it
// fills. The calculators' descriptions hold their controls; the stored-control table
// gathers them in the settings file's order.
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
    // The control's name is Component followed by ComponentTail (the design checks' names
    // are their calculator's prefix and the check's own part, "Divider" "MaxPower").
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
    std::string_view ComponentTail{};

    // The window's object name for the control.
    [[nodiscard]] std::string ObjectName() const { return std::string(Component) + std::string(ComponentTail); }
    // The key in the settings file: the control's name and property joined by "_".
    [[nodiscard]] std::string Key() const { return ObjectName() + "_" + std::string(Property); }
};

// A "Fixed Values" row: the box, the value in ohms and the tolerance in per cent.
struct StoredFixedRow {
    StoredProperty Fixed;
    StoredProperty Value;
    StoredProperty Tol;
};
using StoredFixedRows = std::array<StoredFixedRow, 3>;

}  // namespace zarvell
