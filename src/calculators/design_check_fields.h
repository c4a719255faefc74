#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <utility>

#include "calc/design_checks.h"
#include "calculators/field_description.h"
#include "calculators/stored_control_makers.h"

// The design checks that every calculator offers alike, one row each: the settings key is
// the calculator's prefix and the row's tail ("Divider" "MaxPower"), the field and the
// option are the row's. Adding such a check is a member of DesignChecks, a row here and
// its test in the search.
namespace zarvell {

struct DesignCheckRow {
    std::string_view Name;
    std::string_view KeyTail;
    std::string_view Caption;
    std::string_view Unit;
    NumericRule Rule = NumericRule::Plain;
    double Unset = 0.0;  // the figure that turns the check off
    double& (*Figure)(DesignChecks& checks) = nullptr;
    std::string_view CliOption;
    CliPart Part = CliPart::Whole;
    std::string_view CliValue;
    std::string_view ToolTip;
};

// Powers are typed with four decimals, as voltages are (0.0625 W), and every figure is held
// at full precision; none but the temperatures goes below 0, and they not below absolute zero.
inline constexpr std::array SharedDesignChecks{
    DesignCheckRow{"max-power", "MaxPower", "Max power (W):", "W", NumericRule::NonNegativeFine, 0.0,
                   [](DesignChecks& c) -> double& { return c.MaxPowerW; }, "--max-power", CliPart::Whole, "W",
                   "Drop combinations in which a resistor may dissipate more, at the worst corner of the "
                   "tolerances; empty or 0 for no limit"},
    DesignCheckRow{"tcr", "Tcr", "TCR (ppm/K):", "ppm/K", NumericRule::NonNegative, 0.0,
                   [](DesignChecks& c) -> double& { return c.Drift.TcrPpm; }, "--tcr", CliPart::Whole, "PPM",
                   "Every tolerance widens by TCR × the larger distance of the temperatures from 25 °C, each "
                   "resistor drifting on its own"},
    DesignCheckRow{"temp-min", "TempMin", "Min temp. (°C):", "°C", NumericRule::Temperature, ReferenceTemperature,
                   [](DesignChecks& c) -> double& { return c.Drift.TempMin; }, "--temp", CliPart::Low,
                   "MIN:MAX", ""},
    DesignCheckRow{"temp-max", "TempMax", "Max temp. (°C):", "°C", NumericRule::Temperature, ReferenceTemperature,
                   [](DesignChecks& c) -> double& { return c.Drift.TempMax; }, "--temp", CliPart::High, "MIN:MAX",
                   ""},
};

using StoredDesignChecks = std::array<StoredProperty, SharedDesignChecks.size()>;
using DesignCheckFields = std::array<FieldDescription, SharedDesignChecks.size()>;

inline constexpr std::string_view DesignChecksTitle = "Design checks";

namespace stored {

template <auto Tab, std::size_t Row>
constexpr StoredProperty DesignCheckControl(std::string_view prefix)
{
    constexpr const DesignCheckRow& Check = SharedDesignChecks[Row];
    StoredProperty property = CheckField(
        prefix, Check.Rule, [](StoredInputs& in) -> double& { return SharedDesignChecks[Row].Figure((in.*Tab).Checks); },
        Check.Unset);
    property.ComponentTail = Check.KeyTail;
    return property;
}

// The shared design checks of the calculator whose inputs Tab picks, named after prefix.
template <auto Tab>
constexpr StoredDesignChecks DesignCheckControls(std::string_view prefix)
{
    return [prefix]<std::size_t... Row>(std::index_sequence<Row...>) {
        return StoredDesignChecks{DesignCheckControl<Tab, Row>(prefix)...};
    }(std::make_index_sequence<SharedDesignChecks.size()>{});
}

// The "Judge every corner" box of the calculator whose inputs Tab picks, named after prefix.
template <auto Tab>
constexpr StoredProperty EveryCornerControl(std::string_view prefix)
{
    StoredProperty property =
        CheckBoxOnceSet(prefix, [](StoredInputs& in) -> bool& { return (in.*Tab).Checks.EveryCorner; });
    property.ComponentTail = "EveryCorner";
    return property;
}

}  // namespace stored

// The box that judges every corner of the parts' tolerances instead of the arms' combined
// tolerances; zarvell-cli's --corners names the rule.
constexpr std::array<FieldDescription, 1> EveryCornerFieldOf(const StoredProperty& control)
{
    return {{{&control, "every-corner", "Judge every corner", "", FieldKind::Flag, DesignChecksTitle, "--corners",
              CliPart::Word, "combined|exact", false,
              "Judge each combination at every corner of its parts' tolerances rather than by its arms' combined "
              "tolerances, which understate a parallel pair of different tolerances"}}};
}

// The fields of a calculator's shared design checks, stored as `controls` holds them.
constexpr DesignCheckFields DesignCheckFieldsOf(const StoredDesignChecks& controls)
{
    DesignCheckFields fields{};
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const DesignCheckRow& row = SharedDesignChecks[i];
        fields[i] = {&controls[i], row.Name, row.Caption, row.Unit, FieldKind::Number, DesignChecksTitle,
                     row.CliOption, row.Part, row.CliValue, true, row.ToolTip};
    }
    return fields;
}

}  // namespace zarvell
