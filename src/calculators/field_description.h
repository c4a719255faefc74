#pragma once

#include <string_view>

#include "calculators/stored_property.h"

namespace zarvell {

// What a field holds: a number, a resistance (which also reads shorthand such as 4k7), a
// box that is ticked or not, or a choice from a list (the known devices).
enum class FieldKind { Number, Resistance, Flag, Choice };

// How zarvell-cli sets a field: by an option of its own, as the low or high end of a
// MIN:MAX option, cleared by such an option (a "Don 't care" box), through an option read
// in its own way (--fix, --device), by an option naming one of two words (a box, "a|b" in
// CliValue: the second word ticks it), or not at all.
enum class CliPart { None, Whole, Low, High, Clears, Special, Word };

// One field of a calculator: the control it is stored as (settings key, numeric rule and
// the input it fills), how a front end labels and groups it, and the option that sets it.
struct FieldDescription {
    const StoredProperty* Stored = nullptr;
    std::string_view Name;     // the field's role, stable: "ratio", "vout-max"
    std::string_view Caption;  // as the window labels it: "Ratio:"
    std::string_view Unit;     // "", "%", "Ω", "V", "µA", "W", "ppm/K", "°C"
    FieldKind Kind = FieldKind::Number;
    std::string_view Group;  // the group it stands in on the tab
    std::string_view CliOption{};
    CliPart Part = CliPart::None;
    std::string_view CliValue{};  // what the option's value is called in the usage: "R", "PCT"
    bool DesignCheck = false;
    std::string_view ToolTip{};
};

}  // namespace zarvell
