/*
 * Builds the table of stored controls as compile-time constants. Small helper functions pair a
 * control's name, kind and number rule with a lambda that picks its input out of StoredInputs, and
 * the controls are grouped by tab. StoredProperties then copies the groups' entries into one array
 * in file order, so the groups have to be defined before it. Code that restores settings, such as
 * ApplyStoredValues, walks that array or follows the accessors and needs no knowledge of single
 * controls.
 */
#include "settings/stored_properties.h"

#include "settings/stored_inputs.h"

namespace zarvell {
namespace {

using TruthTarget = bool& (*)(StoredInputs&);
using NumberTarget = double& (*)(StoredInputs&);
using SelectionTarget = std::optional<ArrangementKind>& (*)(StoredInputs&);

constexpr StoredProperty Field(std::string_view name, NumericRule rule, NumberTarget target)
{
    // Naming Number alone leaves the other accessors null, and it is by the accessor that is set
    // that ApplyStoredValue knows where a value goes. The arrangement stays empty because it
    // counts just for radio buttons.
    return {name, "Value", PropertyKind::Number, StoredControlKind::NumericField, rule, {}, {.Number = target}};
}

constexpr StoredProperty CheckBox(std::string_view name, TruthTarget target)
{
    // The property name becomes the end of the key: "cbDiv_IR" is stored as "cbDiv_IR_Checked".
    return {name, "Checked", PropertyKind::Truth, StoredControlKind::CheckBox, {}, {}, {.Truth = target}};
}

constexpr StoredProperty Radio(std::string_view name, ArrangementKind arrangement, SelectionTarget target)
{
    // Stored as a truth like a check box, but with Selection set and Truth left null. ApplyTruth
    // therefore treats it as one choice among the buttons that share the selection, and needs the
    // arrangement to know which.
    return {name, "Checked", PropertyKind::Truth, StoredControlKind::RadioButton, {}, arrangement,
            {.Selection = target}};
}

// Row (0 for R1) of the "Fixed Values" group of the tab whose inputs Tab picks.
template <auto Tab, std::size_t Row>
constexpr StoredFixedRow FixedRow(std::string_view fixed, std::string_view value, std::string_view tol)
{
    // Tab is a pointer to a member of StoredInputs. As Tab and Row are template arguments, the
    // lambdas use them without capturing anything, and so still convert to the plain function
    // pointers that StoredTarget holds. With &StoredInputs::Psu and Row 2 they reach
    // in.Psu.Fixed[2].
    return {CheckBox(fixed, [](StoredInputs& in) -> bool& { return (in.*Tab).Fixed[Row].Fixed; }),
            Field(value, NumericRule::Plain, [](StoredInputs& in) -> double& { return (in.*Tab).Fixed[Row].Value; }),
            Field(tol, NumericRule::FixedTol,
                  [](StoredInputs& in) -> double& { return (in.*Tab).Fixed[Row].TolPercent; })};
}

// A design check's field, left out of the file while it holds `unset` (see WrittenOnceNot).
constexpr StoredProperty CheckField(std::string_view name, NumericRule rule, NumberTarget target, double unset)
{
    // An ordinary Field leaves WrittenOnceNot empty, so having a value there is what marks a
    // check's field. The unset value must equal the input's default, or a file would gain the key
    // without the user having changed anything.
    StoredProperty property = Field(name, rule, target);
    property.WrittenOnceNot = unset;
    return property;
}

// The power limit and the drift of the tab whose inputs Tab picks; the names begin with
// the tab's. Powers keep four decimals, as voltages do (0.0625 W); none of the figures but
// the temperatures goes below 0.
template <auto Tab>
constexpr StoredDesignChecks DesignChecks(std::string_view maxPower, std::string_view tcr, std::string_view tempMin,
                                          std::string_view tempMax)
{
    // The four entries are matched by position to MaxPower, Tcr, TempMin and TempMax of
    // StoredDesignChecks, so their order must follow that struct. The temperatures count as unset
    // at ReferenceTemperature and not at 0, since 0 is itself a temperature that can be entered
    // and has to be stored.
    return {CheckField(maxPower, NumericRule::NonNegativeFine, [](StoredInputs& in) -> double& { return (in.*Tab).MaxPowerW; },
                       0.0),
            CheckField(tcr, NumericRule::NonNegative, [](StoredInputs& in) -> double& { return (in.*Tab).Drift.TcrPpm; },
                       0.0),
            CheckField(tempMin, NumericRule::Plain,
                       [](StoredInputs& in) -> double& { return (in.*Tab).Drift.TempMin; }, ReferenceTemperature),
            CheckField(tempMax, NumericRule::Plain,
                       [](StoredInputs& in) -> double& { return (in.*Tab).Drift.TempMax; }, ReferenceTemperature)};
}

// One accessor serves the whole column: its five buttons write to the same optional, so selecting
// one replaces the one before.
constexpr SelectionTarget DividerSelection = [](StoredInputs& in) -> std::optional<ArrangementKind>& {
    return in.Divider.Arrangement;
};
constexpr SelectionTarget PsuSelection = [](StoredInputs& in) -> std::optional<ArrangementKind>& {
    return in.Psu.Arrangement;
};
// The same for the column of three buttons on the resistor value tab.
constexpr SelectionTarget ValueSelection = [](StoredInputs& in) -> std::optional<ArrangementKind>& {
    return in.Value.Arrangement;
};

}  // namespace

// The header's extern declaration gives this constant external linkage; constexpr alone would keep
// it local to this source. The designated initialisers must stand in the order in which the struct
// declares its members. Places within Arrangements and Fixed matter too, since StoredProperties
// picks entries by index.
constexpr StoredDividerControls DividerControls{
    .Ratio = Field("rceDiv_Ratio", NumericRule::Ratio, [](StoredInputs& in) -> double& { return in.Divider.Ratio; }),
    .Tol = Field("rceDiv_Tol", NumericRule::Plain, [](StoredInputs& in) -> double& { return in.Divider.TolPercent; }),
    .InputDontCare = CheckBox("cbDiv_IR",
                              [](StoredInputs& in) -> bool& { return in.Divider.InputImpedance.DontCare; }),
    .InputMin = Field("rceDiv_MinIR", NumericRule::Plain,
                      [](StoredInputs& in) -> double& { return in.Divider.InputImpedance.Min; }),
    .InputMax = Field("rceDiv_MaxIR", NumericRule::Plain,
                      [](StoredInputs& in) -> double& { return in.Divider.InputImpedance.Max; }),
    .OutputDontCare = CheckBox("cbDiv_OR",
                               [](StoredInputs& in) -> bool& { return in.Divider.OutputImpedance.DontCare; }),
    .OutputMin = Field("rceDiv_MinOR", NumericRule::Plain,
                       [](StoredInputs& in) -> double& { return in.Divider.OutputImpedance.Min; }),
    .OutputMax = Field("rceDiv_MaxOR", NumericRule::Plain,
                       [](StoredInputs& in) -> double& { return in.Divider.OutputImpedance.Max; }),
    .Arrangements = {Radio("rbDiv2R", ArrangementKind::R2, DividerSelection),
                     Radio("rbDiv3RSP", ArrangementKind::R3SP, DividerSelection),
                     Radio("rbDiv3RPS", ArrangementKind::R3PS, DividerSelection),
                     Radio("rbDiv3R2SS", ArrangementKind::R32SS, DividerSelection),
                     Radio("rbDiv3RS2S", ArrangementKind::R3S2S, DividerSelection)},
    .Fixed = {FixedRow<&StoredInputs::Divider, 0>("cbDiv_R1_F", "rceDiv_R1", "rceDiv_R1_T"),
              FixedRow<&StoredInputs::Divider, 1>("cbDiv_R2_F", "rceDiv_R2", "rceDiv_R2_T"),
              FixedRow<&StoredInputs::Divider, 2>("cbDiv_R3_F", "rceDiv_R3", "rceDiv_R3_T")},
    .InputVoltage = CheckField("DividerInputVoltage", NumericRule::NonNegativeFine,
                               [](StoredInputs& in) -> double& { return in.Divider.VinVolts; }, 0.0),
    .Checks = DesignChecks<&StoredInputs::Divider>("DividerMaxPower", "DividerTcr", "DividerTempMin",
                                                   "DividerTempMax"),
};

// KnownDevice gets no accessor, so restoring the chosen device leaves the inputs alone. IdivMin is
// a CheckField while IdivMax is a plain Field, so the minimum stays out of a file until it is set
// to something other than 0.
constexpr StoredPsuControls PsuControls{
    .VoutMax = Field("rcePSU_IV_Max", NumericRule::Voltage, [](StoredInputs& in) -> double& { return in.Psu.VoutMax; }),
    .VoutMin = Field("rcePSU_IV_Min", NumericRule::Voltage, [](StoredInputs& in) -> double& { return in.Psu.VoutMin; }),
    .IdivMax = Field("rcePSU_I", NumericRule::Plain, [](StoredInputs& in) -> double& { return in.Psu.IdivMaxUA; }),
    .VrefMax = Field("rcePSU_RV_Max", NumericRule::Voltage, [](StoredInputs& in) -> double& { return in.Psu.VrefMax; }),
    .VrefMin = Field("rcePSU_RV_Min", NumericRule::Voltage, [](StoredInputs& in) -> double& { return in.Psu.VrefMin; }),
    .IrefMax = Field("rcePSU_RI_Max", NumericRule::Plain, [](StoredInputs& in) -> double& { return in.Psu.IrefMaxUA; }),
    .IrefMin = Field("rcePSU_RI_Min", NumericRule::Plain, [](StoredInputs& in) -> double& { return in.Psu.IrefMinUA; }),
    .ShowPonderings = CheckBox("cbPSU_ShowPond", [](StoredInputs& in) -> bool& { return in.Psu.ShowPonderings; }),
    .KnownDevice = {"cobPSUChips", "ItemIndex", PropertyKind::Integer, StoredControlKind::ComboBox},
    .Arrangements = {Radio("rbPSU2R", ArrangementKind::R2, PsuSelection),
                     Radio("rbPSU3RSP", ArrangementKind::R3SP, PsuSelection),
                     Radio("rbPSU3RPS", ArrangementKind::R3PS, PsuSelection),
                     Radio("rbPSU3R2SS", ArrangementKind::R32SS, PsuSelection),
                     Radio("rbPSU3RS2S", ArrangementKind::R3S2S, PsuSelection)},
    .Fixed = {FixedRow<&StoredInputs::Psu, 0>("cbPSU_R1_F", "rcePSU_R1", "rcePSU_R1_T"),
              FixedRow<&StoredInputs::Psu, 1>("cbPSU_R2_F", "rcePSU_R2", "rcePSU_R2_T"),
              FixedRow<&StoredInputs::Psu, 2>("cbPSU_R3_F", "rcePSU_R3", "rcePSU_R3_T")},
    .IdivMin = CheckField("PsuMinDividerCurrent", NumericRule::NonNegative,
                          [](StoredInputs& in) -> double& { return in.Psu.IdivMinUA; }, 0.0),
    .Checks = DesignChecks<&StoredInputs::Psu>("PsuMaxPower", "PsuTcr", "PsuTempMin", "PsuTempMax"),
};

// Value follows the same number rule as the divider's Ratio, so HoldAsTheFieldsDo rounds and
// limits the two alike. This column has three buttons where the other tabs have five.
constexpr StoredResistorValueControls ResistorValueControls{
    .Value = Field("rceResValue", NumericRule::Ratio, [](StoredInputs& in) -> double& { return in.Value.Value; }),
    .Tol = Field("rceResValTol", NumericRule::Plain, [](StoredInputs& in) -> double& { return in.Value.TolPercent; }),
    .Arrangements = {Radio("rbRV_2RP", ArrangementKind::R2P, ValueSelection),
                     Radio("rbRV_2RS", ArrangementKind::R2S, ValueSelection),
                     Radio("rbRV_3RP", ArrangementKind::R3P, ValueSelection)},
    .Fixed = {FixedRow<&StoredInputs::Value, 0>("cbRV_R1_F", "rceRV_R1", "rceRV_R1_T"),
              FixedRow<&StoredInputs::Value, 1>("cbRV_R2_F", "rceRV_R2", "rceRV_R2_T"),
              FixedRow<&StoredInputs::Value, 2>("cbRV_R3_F", "rceRV_R3", "rceRV_R3_T")},
    .Voltage = CheckField("ValueVoltage", NumericRule::NonNegativeFine, [](StoredInputs& in) -> double& { return in.Value.Volts; },
                          0.0),
    .Checks = DesignChecks<&StoredInputs::Value>("ValueMaxPower", "ValueTcr", "ValueTempMin", "ValueTempMax"),
};

// Tabs has no accessor, as the active tab is no input. ResistorList passes empty braces for the
// rule and the arrangement because Target comes after them in the struct and is filled by
// position.
constexpr StoredWindowControls WindowControls{
    .Tabs = {"PageControl1", "ActivePage", PropertyKind::TabPage, StoredControlKind::TabPages},
    .ResistorList = {"mResistors", "Lines", PropertyKind::TextLines, StoredControlKind::Memo, {}, {},
                     {.Text = [](StoredInputs& in) -> std::optional<std::string>& { return in.ListText; }}},
};

namespace {

// Short names for the table below, which takes radio buttons by their index in the column.
// Div.Arrangements[0], [3], [2], [4], [1] puts rbDiv2R, rbDiv3R2SS, rbDiv3RPS, rbDiv3RS2S and
// rbDiv3RSP in the file in that order, so reordering a column's list would also reorder the file.
// The table's size of 76 is repeated in the header and must be raised with each new control: an
// entry too many fails to compile, but one too few leaves a nameless property at the end without
// an error.
constexpr const StoredDividerControls& Div = DividerControls;
constexpr const StoredPsuControls& Psu = PsuControls;
constexpr const StoredResistorValueControls& RV = ResistorValueControls;

}  // namespace

// The settings file's order: the order the controls were first stored in, kept so that
// files compare line by line across versions; the design checks came last.
constexpr std::array<StoredProperty, 76> StoredProperties = {{
    Div.InputDontCare, Div.OutputDontCare, Div.InputMax, Div.OutputMax, Div.InputMin, Div.OutputMin,
    Div.Ratio, Div.Tol,
    Div.Arrangements[0], Div.Arrangements[3], Div.Arrangements[2], Div.Arrangements[4], Div.Arrangements[1],
    Div.Fixed[0].Fixed, Div.Fixed[1].Fixed, Div.Fixed[2].Fixed,
    Div.Fixed[0].Value, Div.Fixed[0].Tol, Div.Fixed[1].Value, Div.Fixed[1].Tol, Div.Fixed[2].Value, Div.Fixed[2].Tol,
    WindowControls.ResistorList,
    Psu.Fixed[0].Fixed, Psu.Fixed[1].Fixed, Psu.Fixed[2].Fixed,
    Psu.Arrangements[0], Psu.Arrangements[3], Psu.Arrangements[2], Psu.Arrangements[4], Psu.Arrangements[1],
    Psu.IdivMax,
    Psu.Fixed[0].Value, Psu.Fixed[0].Tol, Psu.Fixed[1].Value, Psu.Fixed[1].Tol, Psu.Fixed[2].Value, Psu.Fixed[2].Tol,
    Psu.VoutMax, Psu.VoutMin, Psu.IrefMax, Psu.IrefMin, Psu.VrefMax, Psu.VrefMin,
    WindowControls.Tabs, Psu.KnownDevice, Psu.ShowPonderings,
    RV.Tol, RV.Value,
    RV.Arrangements[0], RV.Arrangements[1], RV.Arrangements[2],
    RV.Fixed[0].Fixed, RV.Fixed[1].Fixed, RV.Fixed[2].Fixed,
    RV.Fixed[0].Value, RV.Fixed[0].Tol, RV.Fixed[1].Value, RV.Fixed[1].Tol, RV.Fixed[2].Value, RV.Fixed[2].Tol,
    Div.InputVoltage, Div.Checks.MaxPower, Div.Checks.Tcr, Div.Checks.TempMin, Div.Checks.TempMax,
    Psu.IdivMin, Psu.Checks.MaxPower, Psu.Checks.Tcr, Psu.Checks.TempMin, Psu.Checks.TempMax,
    RV.Voltage, RV.Checks.MaxPower, RV.Checks.Tcr, RV.Checks.TempMin, RV.Checks.TempMax,
}};

}  // namespace zarvell
