/*
 * Turns a StoredState into one value per stored property and puts such values back into a state.
 * StoredValuesOf walks StoredProperties and lets ValueOf choose the source: the page and the
 * device come from their own fields, everything else from the inputs through the property's
 * target. ApplyStoredValues passes the whole list to the overload for the inputs, then picks the
 * page and the device out by variant type.
 */
#include "settings/stored_state.h"

#include <algorithm>

#include "library/builtin_list.h"
#include "settings/apply_stored_values.h"

namespace zarvell {
namespace {

// The value of a control that fills an input, from the inputs. The targets pick their
// input out of inputs they could write, so they are given a copy.
StoredValue InputValue(const StoredProperty& property, StoredInputs& inputs)
{
    const StoredTarget& target = property.Target;
    // The first accessor that is set decides the variant's type; a target with none of these three
    // must have Text. Selection gives true only where the selected arrangement is the property's
    // own.
    if (target.Selection != nullptr)
        return target.Selection(inputs) == property.Arrangement;
    if (target.Truth != nullptr)
        return target.Truth(inputs);
    if (target.Number != nullptr)
        return target.Number(inputs);
    return ListTextValue{target.Text(inputs).value_or(std::string())};
}

StoredValue ValueOf(const StoredProperty& property, const StoredState& state, StoredInputs& inputs)
{
    switch (property.Control) {
    case StoredControlKind::TabPages:
        return TabName{state.ActivePage};
    case StoredControlKind::ComboBox:
        return state.KnownDevice;
    default:
        return InputValue(property, inputs);
    }
}

bool IsTabPage(const std::string& name)
{
    return std::find(TabPages.begin(), TabPages.end(), name) != TabPages.end();
}

}  // namespace

StoredState InitialStoredState()
{
    StoredState state;
    state.Inputs.ListText = std::string(BuiltinResistorList());
    return state;
}

std::vector<RestoredValue> StoredValuesOf(const StoredState& state)
{
    StoredInputs inputs = state.Inputs;
    std::vector<RestoredValue> values;
    // Each entry points at its element of StoredProperties, not at a copy.
    for (const StoredProperty& property : StoredProperties)
        values.push_back({&property, ValueOf(property, state, inputs)});
    return values;
}

void ApplyStoredValues(const std::vector<RestoredValue>& values, StoredState& state)
{
    ApplyStoredValues(values, state.Inputs);
    for (const RestoredValue& value : values) {
        if (const auto* page = std::get_if<TabName>(&value.Value); page != nullptr && IsTabPage(page->Name))
            state.ActivePage = page->Name;
        // Later entries overwrite earlier ones. The size is cast to int because in an unsigned
        // comparison -1 would turn into a huge number and be refused.
        const int* device = std::get_if<int>(&value.Value);
        if (device != nullptr && *device >= -1 && *device < static_cast<int>(KnownDevices.size()))
            state.KnownDevice = *device;
    }
}

}  // namespace zarvell
