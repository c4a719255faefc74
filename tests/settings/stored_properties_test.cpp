/*
 * Checks the table of stored settings against the groups of controls the tabs use, so that a
 * control added to one and not to the other makes a test fail. The table tests compare keys, then
 * look at each property's kind and accessors; calling an accessor on a StoredInputs object and
 * taking the address of the result tells which input a control fills. Two parameterised suites
 * follow: one pins the numeric rule of chosen fields, the other how a radio button's stored True
 * or False changes its column's selection.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "calculators/gain/gain_description.h"
#include "calculators/stored_inputs.h"
#include "calculators/stored_properties.h"
#include "support/row_names.h"

namespace zarvell {
namespace {

using testing::PrintTo;

// A row's sentence as its test name.
struct ByRowName {
    template <class Info>
    std::string operator()(const Info& info) const
    {
        // Characters are replaced one for one, so "divider tolerance is plain" becomes
        // "divider_tolerance_is_plain". The sentences in one suite must still differ after this
        // step, because GoogleTest rejects duplicate test names.
        std::string name;
        for (const char c : std::string(info.param.Name))
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    }
};

// Flattens the groups into one list. Its order is not that of StoredProperties, which does no harm
// because the caller compares multisets. Members are named by hand, so a control newly added to a
// group must be added here too, or its key will be in the table and absent from this list.
std::vector<StoredProperty> GroupedControls()
{
    std::vector<StoredProperty> all;
    // Each fixed row contributes three controls, so a group with three rows adds nine.
    const auto addFixed = [&all](const StoredFixedRows& rows) {
        for (const StoredFixedRow& row : rows)
            all.insert(all.end(), {row.Fixed, row.Value, row.Tol});
    };
    const StoredDividerControls& div = DividerControls;
    all.insert(all.end(), {div.Ratio, div.Tol, div.InputDontCare, div.InputMin, div.InputMax, div.OutputDontCare,
                           div.OutputMin, div.OutputMax});
    all.insert(all.end(), div.Arrangements.begin(), div.Arrangements.end());
    addFixed(div.Fixed);
    const StoredPsuControls& psu = PsuControls;
    all.insert(all.end(), {psu.VoutMax, psu.VoutMin, psu.IdivMax, psu.VrefMax, psu.VrefMin, psu.IrefMax, psu.IrefMin,
                           psu.ShowPonderings, psu.KnownDevice});
    all.insert(all.end(), psu.Arrangements.begin(), psu.Arrangements.end());
    addFixed(psu.Fixed);
    const StoredResistorValueControls& rv = ResistorValueControls;
    all.insert(all.end(), {rv.Value, rv.Tol});
    all.insert(all.end(), rv.Arrangements.begin(), rv.Arrangements.end());
    addFixed(rv.Fixed);
    const auto addChecks = [&](const StoredDesignChecks& checks) {
        all.insert(all.end(), checks.begin(), checks.end());
    };
    all.push_back(div.InputVoltage);
    addChecks(div.Checks);
    all.push_back(psu.IdivMin);
    addChecks(psu.Checks);
    all.push_back(rv.Voltage);
    addChecks(rv.Checks);
    const StoredGainControls& gain = GainControls;
    all.insert(all.end(), {gain.Gain, gain.Tol, gain.Inverting, gain.OutputVoltage});
    all.insert(all.end(), gain.Arrangements.begin(), gain.Arrangements.end());
    addFixed(gain.Fixed);
    addChecks(gain.Checks);
    // The four groups share one yield type, so looping over their addresses collects 4 x 4 = 16
    // controls without copying a group.
    for (const StoredYieldControls* yield : {&div.Yield, &psu.Yield, &rv.Yield, &gain.Yield})
        all.insert(all.end(), {yield->Estimate, yield->Uniform, yield->MinPercent, yield->Loosest});
    all.insert(all.end(), {div.EveryCorner, psu.EveryCorner, rv.EveryCorner});
    all.insert(all.end(), {WindowControls.Tabs, WindowControls.ResistorList});
    return all;
}

TEST(StoredControlTable, EveryTabsControlIsStoredOnceAndNothingElseIs)
{
    // Multisets keep repeats: a key that is twice in the table but once in the groups counts 2
    // against 1 and fails, where plain sets would compare equal.
    std::multiset<std::string> grouped;
    for (const StoredProperty& control : GroupedControls())
        grouped.insert(control.Key());
    std::multiset<std::string> stored;
    for (const StoredProperty& property : StoredProperties)
        stored.insert(property.Key());
    EXPECT_EQ(grouped, stored);
}

// What a control of each kind is written as and which input it fills.
struct KindShape {
    PropertyKind Kind;
    bool Truth, Number, Selection, Text;
};

TEST(StoredControlTable, EachControlIsWrittenAndFillsAnInputAsItsKindSays)
{
    // The four flags tell which accessor of Target must be set. At most one is true in a row;
    // combo boxes and tab pages have none, since their values do not go into StoredInputs.
    const std::map<StoredControlKind, KindShape> shapes = {
        {StoredControlKind::NumericField, {PropertyKind::Number, false, true, false, false}},
        {StoredControlKind::CheckBox, {PropertyKind::Truth, true, false, false, false}},
        {StoredControlKind::RadioButton, {PropertyKind::Truth, false, false, true, false}},
        {StoredControlKind::ComboBox, {PropertyKind::Integer, false, false, false, false}},
        {StoredControlKind::TabPages, {PropertyKind::TabPage, false, false, false, false}},
        {StoredControlKind::Memo, {PropertyKind::TextLines, false, false, false, true}},
    };
    for (const StoredProperty& property : StoredProperties) {
        SCOPED_TRACE(property.Key());
        // at() throws for a control kind without a row above, so a new kind fails here until its
        // shape is written down.
        const KindShape& shape = shapes.at(property.Control);
        EXPECT_EQ(property.Kind, shape.Kind);
        // Comparing with the flag checks absence as well as presence: a check box that also had a
        // Number accessor would fail on the next line.
        EXPECT_EQ(property.Target.Truth != nullptr, shape.Truth);
        EXPECT_EQ(property.Target.Number != nullptr, shape.Number);
        EXPECT_EQ(property.Target.Selection != nullptr, shape.Selection);
        EXPECT_EQ(property.Target.Text != nullptr, shape.Text);
    }
}

// Two controls filling the same input would leave one of them unread.
TEST(StoredControlTable, NoTwoFieldsOrBoxesFillTheSameInput)
{
    // One object serves the whole loop, because inputs are told apart by their addresses, and
    // those mean nothing across two objects.
    StoredInputs inputs;
    std::map<const void*, std::string> filledBy;
    for (const StoredProperty& property : StoredProperties) {
        // The accessors return references into inputs, and casting their addresses to const void*
        // lets inputs of different types share one map. Radio buttons end up as nullptr and are
        // passed over: the buttons of a column fill the same selection on purpose, which the next
        // test covers.
        const void* input = property.Target.Number   ? static_cast<const void*>(&property.Target.Number(inputs))
                            : property.Target.Truth  ? static_cast<const void*>(&property.Target.Truth(inputs))
                            : property.Target.Text   ? static_cast<const void*>(&property.Target.Text(inputs))
                                                     : nullptr;
        if (input != nullptr) {
            // emplace leaves an existing entry alone, so on a clash the message can still name the
            // control that claimed the input first.
            EXPECT_TRUE(filledBy.emplace(input, property.Key()).second)
                << property.Key() << " fills the input of " << filledBy[input];
        }
    }
}

TEST(StoredControlTable, EachColumnsRadioButtonsSelectDistinctArrangementsOfOneInput)
{
    StoredInputs inputs;
    const auto check = [&inputs](const auto& buttons) {
        std::set<ArrangementKind> arrangements;
        for (const StoredProperty& button : buttons) {
            arrangements.insert(button.Arrangement);
            // Every button is compared with the first of its column, which is enough to show that
            // they all share one selection.
            EXPECT_EQ(&button.Target.Selection(inputs), &buttons.front().Target.Selection(inputs)) << button.Key();
        }
        // The set drops repeats: if two of four buttons selected the same arrangement, it would
        // hold 3 and the sizes would differ.
        EXPECT_EQ(arrangements.size(), buttons.size());
    };
    check(DividerControls.Arrangements);
    check(PsuControls.Arrangements);
    check(ResistorValueControls.Arrangements);
    // The checks above only show that a column agrees with itself. These tie each column to its
    // own tab, so two columns swapped as a whole would still be caught.
    EXPECT_EQ(&DividerControls.Arrangements[0].Target.Selection(inputs), &inputs.Divider.Arrangement);
    EXPECT_EQ(&PsuControls.Arrangements[0].Target.Selection(inputs), &inputs.Psu.Arrangement);
    EXPECT_EQ(&ResistorValueControls.Arrangements[0].Target.Selection(inputs), &inputs.Value.Arrangement);
}

// The Name field serves twice: ByRowName turns it into the test name, and the constrained PrintTo
// prints it in failure reports in place of the row's raw bytes.
struct RuleCase {
    const char* Name;
    const StoredProperty* Control;
    NumericRule Rule;
};

class StoredNumericRule : public ::testing::TestWithParam<RuleCase> {};

TEST_P(StoredNumericRule, FollowsItsFieldsRule)
{
    EXPECT_EQ(GetParam().Control->Rule, GetParam().Rule);
}

INSTANTIATE_TEST_SUITE_P(
    Table, StoredNumericRule,
    ::testing::Values(RuleCase{"divider ratio keeps six decimals", &DividerControls.Ratio, NumericRule::Ratio},
                      RuleCase{"divider tolerance is plain", &DividerControls.Tol, NumericRule::Plain},
                      RuleCase{"impedance limits are plain", &DividerControls.InputMax, NumericRule::Plain},
                      RuleCase{"output voltage keeps four decimals", &PsuControls.VoutMin, NumericRule::Voltage},
                      RuleCase{"reference voltage keeps four decimals", &PsuControls.VrefMax, NumericRule::Voltage},
                      RuleCase{"divider current is plain", &PsuControls.IdivMax, NumericRule::Plain},
                      RuleCase{"reference current is plain", &PsuControls.IrefMin, NumericRule::Plain},
                      RuleCase{"resistor value keeps six decimals", &ResistorValueControls.Value, NumericRule::Ratio},
                      RuleCase{"fixed value is plain", &PsuControls.Fixed[1].Value, NumericRule::Plain},
                      RuleCase{"fixed tolerance is held to 0 to 100", &ResistorValueControls.Fixed[2].Tol,
                               NumericRule::FixedTol}),
    ByRowName{});

struct SelectionCase {
    const char* Name;
    // The column's selection before the stored value is applied; nullopt means that no button is
    // selected.
    std::optional<ArrangementKind> Current;
    ArrangementKind Button;
    bool Checked;
    std::optional<ArrangementKind> Expected;
};

class RestoredSelectionRule : public ::testing::TestWithParam<SelectionCase> {};

// Each radio button has its own stored value, so a column is restored in several steps. With R2
// selected, a later False for R3SP must leave R2 in place; only False for the selected button
// itself clears the column.
TEST_P(RestoredSelectionRule, GivesTheColumnsSelection)
{
    const SelectionCase& c = GetParam();
    EXPECT_EQ(RestoredSelection(c.Current, c.Button, c.Checked), c.Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RestoredSelectionRule,
    ::testing::Values(
        SelectionCase{"True selects its arrangement", ArrangementKind::R2, ArrangementKind::R3PS, true, ArrangementKind::R3PS},
        SelectionCase{"True selects in an empty column", std::nullopt, ArrangementKind::R2P, true, ArrangementKind::R2P},
        SelectionCase{"False clears the selected button", ArrangementKind::R3SP, ArrangementKind::R3SP, false, std::nullopt},
        SelectionCase{"False leaves another selection", ArrangementKind::R2, ArrangementKind::R3SP, false, ArrangementKind::R2},
        SelectionCase{"False leaves an empty column empty", std::nullopt, ArrangementKind::R2, false, std::nullopt}),
    ByRowName{});

}  // namespace
}  // namespace zarvell
