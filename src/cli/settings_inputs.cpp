/*
 * Replays restored settings into the calculators' inputs through each property's accessors, in the
 * order given, as an arrangement flag is worked out from the selection that earlier values left.
 */
#include "cli/settings_inputs.h"

#include "library/numeric_field.h"

namespace zarvell {
namespace {

void ApplyTruth(const StoredTarget& target, TArrangement arrangement, bool checked, TStoredInputs& inputs)
{
    // Selection is tried before Truth, so a property with both changes the arrangement only.
    if (target.Selection != nullptr) {
        std::optional<TArrangement>& selection = target.Selection(inputs);
        selection = RestoredSelection(selection, arrangement, checked);
    } else if (target.Truth != nullptr) {
        target.Truth(inputs) = checked;
    }
}

void ApplyStoredValue(const TStoredProperty& property, const TStoredValue& value, TStoredInputs& inputs)
{
    const StoredTarget& target = property.Target;
    // The type held picks the accessor; a value whose property has no accessor for that type is
    // dropped without an error.
    if (const bool* checked = std::get_if<bool>(&value))
        ApplyTruth(target, property.Arrangement, *checked, inputs);
    else if (const double* number = std::get_if<double>(&value); number != nullptr && target.Number != nullptr)
        target.Number(inputs) = HeldValue(*number, FieldSpecOf(property.Rule));
    else if (const auto* list = std::get_if<TListText>(&value); list != nullptr && target.Text != nullptr)
        target.Text(inputs) = list->Text;
}

}  // namespace

void ApplyStoredValues(const std::vector<TRestoredValue>& values, TStoredInputs& inputs)
{
    for (const TRestoredValue& value : values)
        ApplyStoredValue(*value.Property, value.Value, inputs);
}

}  // namespace zarvell
