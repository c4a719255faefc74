/*
 * Tests the whole stored state: its starting values, its way through a settings file and back, and
 * the refusal of values the window cannot show. States are compared through TextsOf, which turns
 * them into stored texts by key, so a mismatch is reported in the form the file uses. Reading
 * needs a state to start from, because values that are absent or refused leave that state's own in
 * place.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "library/builtin_list.h"
#include "settings/stored_state.h"

namespace zarvell {
namespace {

// Two properties with the same key would fall into one entry, so the size check in the first test
// also shows that the keys are unique.
std::map<std::string, std::string> TextsOf(const StoredState& state)
{
    std::map<std::string, std::string> texts;
    for (const RestoredValue& value : StoredValuesOf(state))
        texts[value.Property->Key()] = StoredValueText(value.Value);
    return texts;
}

StoredState Restored(const char* file)
{
    StoredState state = InitialStoredState();
    ApplyStoredValues(ReadStoredValues(IniFile::Parse(file)), state);
    return state;
}

TEST(StoredState, StartsAsTheWindowStarts)
{
    const auto texts = TextsOf(InitialStoredState());
    EXPECT_EQ(texts.size(), StoredProperties.size());
    EXPECT_EQ(texts.at("rceDiv_Ratio_Value"), "0.5");
    EXPECT_EQ(texts.at("rceDiv_MaxIR_Value"), "10000");
    EXPECT_EQ(texts.at("cbDiv_IR_Checked"), "True");
    EXPECT_EQ(texts.at("rbDiv2R_Checked"), "True");
    EXPECT_EQ(texts.at("rbDiv3RSP_Checked"), "False");
    EXPECT_EQ(texts.at("rbRV_2RP_Checked"), "True");
    EXPECT_EQ(texts.at("rcePSU_IV_Max_Value"), "5.1");
    EXPECT_EQ(texts.at("cobPSUChips_ItemIndex"), "7");
    EXPECT_EQ(texts.at("PageControl1_ActivePage"), "tsDiv");
    EXPECT_EQ(texts.at("DividerTempMin_Value"), "25");
    EXPECT_EQ(texts.at("mResistors_Lines"), BuiltinResistorList());
}

TEST(StoredState, ComesBackFromTheFileItWasWrittenTo)
{
    StoredState state = InitialStoredState();
    state.Inputs.Divider.Ratio = 0.123457;
    state.Inputs.Divider.Arrangement = ArrangementKind::R3S2S;
    state.Inputs.Psu.Arrangement = std::nullopt;
    state.Inputs.Value.Fixed[2] = {true, 2.2e6, 0.1};
    state.Inputs.Psu.Checks.Drift = {25, -55, 125};
    state.Inputs.ListText = "begin\n100,1\n";
    state.ActivePage = "tsResistors";
    state.KnownDevice = 3;
    IniFile ini;
    for (const RestoredValue& value : StoredValuesOf(state))
        WriteStoredValue(ini, *value.Property, value.Value);
    // Design checks at their defaults may be left out of the file, so reading must start from the
    // initial state to get them back.
    StoredState read = InitialStoredState();
    ApplyStoredValues(ReadStoredValues(ini), read);
    EXPECT_EQ(TextsOf(read), TextsOf(state));
}

TEST(StoredState, TakesOnlyTabsAndDevicesTheWindowHas)
{
    // The index may run from -1 to 7 and the tab must be a known one; tsNowhere, 8 and -2 leave
    // the initial tsDiv and 7 untouched.
    EXPECT_EQ(Restored("[Misc]\nPageControl1_ActivePage=TabSheet1\n").ActivePage, "TabSheet1");
    EXPECT_EQ(Restored("[Misc]\nPageControl1_ActivePage=tsNowhere\n").ActivePage, "tsDiv");
    EXPECT_EQ(Restored("[Misc]\ncobPSUChips_ItemIndex=-1\n").KnownDevice, -1);
    EXPECT_EQ(Restored("[Misc]\ncobPSUChips_ItemIndex=8\n").KnownDevice, 7);
    EXPECT_EQ(Restored("[Misc]\ncobPSUChips_ItemIndex=-2\n").KnownDevice, 7);
}

}  // namespace
}  // namespace zarvell
