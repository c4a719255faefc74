/*
 * Builds the single list of stored controls in settings-file order. InFileOrder starts from the
 * fixed FirstStored sequence, asks StoredControlsOf for the controls of every registered
 * calculator, appends those not yet listed and moves the latest kind to the end. It works on
 * pointers to the controls in the calculators' descriptions throughout, and copies them only for
 * the finished StoredProperties.
 */
#include "calculators/stored_properties.h"

#include <algorithm>

#include "calculators/calculator_registry.h"

namespace zarvell {

// In ResistorList the two empty braces fill Rule and Arrangement, which a memo does not use, so
// that the target lands in its place.
constexpr StoredWindowControls WindowControls{
    .Tabs = {"PageControl1", "ActivePage", PropertyKind::TabPage, StoredControlKind::TabPages},
    .ResistorList = {"mResistors", "Lines", PropertyKind::TextLines, StoredControlKind::Memo, {}, {},
                     {.Text = [](StoredInputs& in) -> std::optional<std::string>& { return in.ListText; }}},
};

namespace {

// References, so that the addresses in FirstStored are those the calculators' field tables hold.
constexpr const StoredDividerControls& Div = DividerControls;
constexpr const StoredPsuControls& Psu = PsuControls;
constexpr const StoredResistorValueControls& RV = ResistorValueControls;

// The order the controls were stored in when the calculators were first described, kept so
// that files compare line by line across versions (the design checks came last); every
// control added since follows them, calculator by calculator.
const std::vector<const StoredProperty*> FirstStored{
    &Div.InputDontCare, &Div.OutputDontCare, &Div.InputMax, &Div.OutputMax, &Div.InputMin, &Div.OutputMin,
    &Div.Ratio, &Div.Tol,
    &Div.Arrangements[0], &Div.Arrangements[3], &Div.Arrangements[2], &Div.Arrangements[4], &Div.Arrangements[1],
    &Div.Fixed[0].Fixed, &Div.Fixed[1].Fixed, &Div.Fixed[2].Fixed,
    &Div.Fixed[0].Value, &Div.Fixed[0].Tol, &Div.Fixed[1].Value, &Div.Fixed[1].Tol, &Div.Fixed[2].Value,
    &Div.Fixed[2].Tol,
    &WindowControls.ResistorList,
    &Psu.Fixed[0].Fixed, &Psu.Fixed[1].Fixed, &Psu.Fixed[2].Fixed,
    &Psu.Arrangements[0], &Psu.Arrangements[3], &Psu.Arrangements[2], &Psu.Arrangements[4], &Psu.Arrangements[1],
    &Psu.IdivMax,
    &Psu.Fixed[0].Value, &Psu.Fixed[0].Tol, &Psu.Fixed[1].Value, &Psu.Fixed[1].Tol, &Psu.Fixed[2].Value,
    &Psu.Fixed[2].Tol,
    &Psu.VoutMax, &Psu.VoutMin, &Psu.IrefMax, &Psu.IrefMin, &Psu.VrefMax, &Psu.VrefMin,
    &WindowControls.Tabs, &Psu.KnownDevice, &Psu.ShowPonderings,
    &RV.Tol, &RV.Value,
    &RV.Arrangements[0], &RV.Arrangements[1], &RV.Arrangements[2],
    &RV.Fixed[0].Fixed, &RV.Fixed[1].Fixed, &RV.Fixed[2].Fixed,
    &RV.Fixed[0].Value, &RV.Fixed[0].Tol, &RV.Fixed[1].Value, &RV.Fixed[1].Tol, &RV.Fixed[2].Value,
    &RV.Fixed[2].Tol,
    &Div.InputVoltage, &Div.Checks[0], &Div.Checks[1], &Div.Checks[2], &Div.Checks[3],
    &Psu.IdivMin, &Psu.Checks[0], &Psu.Checks[1], &Psu.Checks[2], &Psu.Checks[3],
    &RV.Voltage, &RV.Checks[0], &RV.Checks[1], &RV.Checks[2], &RV.Checks[3],
};

// Controls added after the yield's, which follow every calculator's earlier controls.
bool CameAfterYield(const StoredProperty* property) { return property->ComponentTail == "EveryCorner"; }

std::vector<StoredProperty> InFileOrder()
{
    // Membership is tested by address. Psu.IdivMax, for example, is in FirstStored already and is
    // skipped when its calculator offers it, while the Psu.Yield controls are not and are
    // appended.
    std::vector<const StoredProperty*> order = FirstStored;
    for (const CalculatorDescription* calculator : Calculators())
        for (const StoredProperty* property : StoredControlsOf(*calculator))
            if (std::find(order.begin(), order.end(), property) == order.end())
                order.push_back(property);
    // Only the part after FirstStored is rearranged, and stably: yield A, corner A, yield B,
    // corner B becomes yield A, yield B, corner A, corner B. An unstable partition could shuffle
    // keys within each part.
    std::stable_partition(order.begin() + static_cast<std::ptrdiff_t>(FirstStored.size()), order.end(),
                          [](const StoredProperty* property) { return !CameAfterYield(property); });
    std::vector<StoredProperty> properties;
    for (const StoredProperty* property : order)
        properties.push_back(*property);
    return properties;
}

}  // namespace

std::vector<const StoredProperty*> StoredControlsOf(const CalculatorDescription& calculator)
{
    std::vector<const StoredProperty*> controls;
    for (const FieldDescription& field : calculator.Fields)
        controls.push_back(field.Stored);
    // Bound by reference, so &button is the control itself and not a temporary copy, which would
    // dangle.
    for (const StoredProperty& button : calculator.Arrangements)
        controls.push_back(&button);
    return controls;
}

// Filled at start-up, after FirstStored because that is defined above it. Start-up code in other
// files must not read it, since the order between files is not fixed.
const std::vector<StoredProperty> StoredProperties = InFileOrder();

}  // namespace zarvell
