/*
 * Writes restored settings into the inputs through the accessor functions that each property of
 * the table carries. The type a value holds picks the branch, and a truth then goes to a shared
 * selection or to a plain flag. HoldAsTheFieldsDo uses the same number accessors without any
 * stored values.
 */
#include "settings/apply_stored_values.h"

#include "calculators/stored_properties.h"
#include "library/field_spec.h"

namespace zarvell {
namespace {

void ApplyTruth(const StoredTarget& target, ArrangementKind arrangement, bool checked, StoredInputs& inputs)
{
    if (target.Selection != nullptr) {
        std::optional<ArrangementKind>& selection = target.Selection(inputs);
        // With R2 selected, True for R3SP gives R3SP, and a later False for R2 leaves that
        // standing.
        selection = RestoredSelection(selection, arrangement, checked);
    } else if (target.Truth != nullptr) {
        target.Truth(inputs) = checked;
    }
}

void ApplyStoredValue(const StoredProperty& property, const StoredValue& value, StoredInputs& inputs)
{
    // A value whose type finds no matching accessor changes nothing.
    const StoredTarget& target = property.Target;
    if (const bool* checked = std::get_if<bool>(&value))
        ApplyTruth(target, property.Arrangement, *checked, inputs);
    else if (const double* number = std::get_if<double>(&value); number != nullptr && target.Number != nullptr)
        target.Number(inputs) = HeldValue(*number, FieldSpecOf(property.Rule));
    else if (const auto* list = std::get_if<ListTextValue>(&value); list != nullptr && target.Text != nullptr)
        target.Text(inputs) = list->Text;
}

}  // namespace

void ApplyStoredValues(const std::vector<RestoredValue>& values, StoredInputs& inputs)
{
    for (const RestoredValue& value : values)
        ApplyStoredValue(*value.Property, value.Value, inputs);
}

void HoldAsTheFieldsDo(StoredInputs& inputs)
{
    for (const StoredProperty& property : StoredProperties)
        if (property.Target.Number != nullptr) {
            // The reference reaches into the inputs, so the assignment replaces the number there.
            double& number = property.Target.Number(inputs);
            number = HeldValue(number, FieldSpecOf(property.Rule));
        }
}

}  // namespace zarvell
