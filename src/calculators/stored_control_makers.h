#pragma once

#include "calculators/stored_inputs.h"
#include "calculators/stored_property.h"

// How the descriptions spell their stored controls: a numeric field, a check box or a radio
// button by its name and the input it fills.
namespace zarvell::stored {

using TruthTarget = bool& (*)(StoredInputs&);
using NumberTarget = double& (*)(StoredInputs&);
using SelectionTarget = std::optional<ArrangementKind>& (*)(StoredInputs&);

constexpr StoredProperty Field(std::string_view name, NumericRule rule, NumberTarget target)
{
    return {name, "Value", PropertyKind::Number, StoredControlKind::NumericField, rule, {}, {.Number = target}};
}

constexpr StoredProperty CheckBox(std::string_view name, TruthTarget target)
{
    return {name, "Checked", PropertyKind::Truth, StoredControlKind::CheckBox, {}, {}, {.Truth = target}};
}

constexpr StoredProperty Radio(std::string_view name, ArrangementKind arrangement, SelectionTarget target)
{
    return {name, "Checked", PropertyKind::Truth, StoredControlKind::RadioButton, {}, arrangement,
            {.Selection = target}};
}

// A design check's field, left out of the file while it holds `unset` (see WrittenOnceNot).
constexpr StoredProperty CheckField(std::string_view name, NumericRule rule, NumberTarget target, double unset)
{
    StoredProperty property = Field(name, rule, target);
    property.WrittenOnceNot = unset;
    return property;
}

// A check box left out of the file while it is clear.
constexpr StoredProperty CheckBoxOnceSet(std::string_view name, TruthTarget target)
{
    StoredProperty property = CheckBox(name, target);
    property.WrittenOnceNot = 0.0;
    return property;
}

// The arrangement selection of the calculator whose inputs Tab picks.
template <auto Tab>
constexpr SelectionTarget Selection = [](StoredInputs& in) -> std::optional<ArrangementKind>& {
    return (in.*Tab).Arrangement;
};

// Row (0 for R1) of the "Fixed Values" group of the calculator whose inputs Tab picks.
template <auto Tab, std::size_t Row>
constexpr StoredFixedRow FixedRow(std::string_view fixed, std::string_view value, std::string_view tol)
{
    return {CheckBox(fixed, [](StoredInputs& in) -> bool& { return (in.*Tab).Fixed[Row].Fixed; }),
            Field(value, NumericRule::Plain, [](StoredInputs& in) -> double& { return (in.*Tab).Fixed[Row].Value; }),
            Field(tol, NumericRule::FixedTol,
                  [](StoredInputs& in) -> double& { return (in.*Tab).Fixed[Row].TolPercent; })};
}

// The three rows, named <prefix>_R1_F, <prefix>_R1 and <prefix>_R1_T.
template <auto Tab>
constexpr StoredFixedRows FixedRows(std::string_view r1F, std::string_view r1, std::string_view r1T,
                                    std::string_view r2F, std::string_view r2, std::string_view r2T,
                                    std::string_view r3F, std::string_view r3, std::string_view r3T)
{
    return {FixedRow<Tab, 0>(r1F, r1, r1T), FixedRow<Tab, 1>(r2F, r2, r2T), FixedRow<Tab, 2>(r3F, r3, r3T)};
}

}  // namespace zarvell::stored
