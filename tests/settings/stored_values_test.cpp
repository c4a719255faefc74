/*
 * Tests how single settings become text in the settings file and come back: the order and number
 * of the properties, the parsing of each kind, the resistor list's own section, and the number
 * format. The helpers find a property by its component name, write through WriteStoredValue and
 * read through ReadStoredValues. Several tests also pass the file's text through IniFile::Parse,
 * so that the text itself is tested and not just the object in memory. A value that cannot be read
 * is skipped, and shows up as an empty optional.
 */
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <stdexcept>
#include <string>

#include "library/builtin_list.h"
#include "settings/apply_stored_values.h"
#include "settings/stored_values.h"
#include "support/row_names.h"

namespace zarvell {
namespace {

using testing::PrintTo;

// Holds window placement keys next to stored properties, and gives the list a Count far above its
// two items, so the reader has to pick out its own keys and cope with a wrong count.
const char* const Excerpt = R"INI([Misc]
FormVersion=1
Flags=0
ShowCmd=1
PixelsPerInch=96
MinMaxPos(1024x768)=-1,-1,-1,-1
MinMaxPos=-1,-1,-1,-1
NormPos(1024x768)=232,99,1019,905
NormPos=232,99,1019,905
Visible=0
cbDiv_IR_Checked=True
cbDiv_OR_Checked=True
rceDiv_MaxIR_Value=10000
rceDiv_MaxOR_Value=10000
rceDiv_MinIR_Value=1000
rceDiv_MinOR_Value=1000
rceDiv_Ratio_Value=0.5
rceDiv_Tol_Value=5
rbDiv2R_Checked=True
rbDiv3R2SS_Checked=False
PageControl1_ActivePage=tsDiv
cobPSUChips_ItemIndex=7

[Misc.mResistors_Lines]
Count=1307
Item0=; All lines that start with a ';' are ignored.
Item1=
)INI";

// Looks up the component name without the property suffix: "rceDiv_Ratio" finds the property whose
// key is "rceDiv_Ratio_Value". A misspelt name throws, so the test fails at once and does not
// quietly check nothing. The reference points into the table, so it stays good after the call.
const StoredProperty& PropertyNamed(std::string_view component)
{
    for (const StoredProperty& property : StoredProperties)
        if (property.ObjectName() == component)
            return property;
    throw std::logic_error("no property " + std::string(component));
}

// Reads the whole file and picks one value. A key that is absent and a text that was refused both
// give nullopt, so a caller cannot tell them apart.
std::optional<StoredValue> Restored(const IniFile& ini, std::string_view component)
{
    for (const RestoredValue& value : ReadStoredValues(ini))
        if (value.Property->ObjectName() == component)
            return value.Value;
    return std::nullopt;
}

// The first sixty-one in the order they were first stored in, then the design checks.
// The inputs' numbers written to a settings file and read back from its text.
StoredInputs ThroughTheFile(StoredInputs set)
{
    IniFile ini;
    for (const StoredProperty& property : StoredProperties)
        if (property.Target.Number != nullptr)
            WriteStoredValue(ini, property, property.Target.Number(set));
    // Starts from defaults, and only numbers were written, so check boxes, selections and the list
    // text in the result are defaults whatever the argument held.
    StoredInputs reread;
    ApplyStoredValues(ReadStoredValues(IniFile::Parse(ini.Text())), reread);
    return reread;
}

TEST(StoredProperties, AreUniqueKeysInRestoreOrderWithTheDesignChecksTheYieldTheGainThenTheCornerRule)
{
    std::set<std::string> keys;
    for (const StoredProperty& property : StoredProperties)
        keys.insert(property.Key());
    // The table's order is also the order of restoring, so the positions pinned below mark where
    // blocks start and end: 61 to 75 is the run of design checks, 76 to 87 the yield settings, and
    // 88 the first gain field. Inserting a property shifts all that follow it and has to be
    // matched here.
    EXPECT_EQ(keys.size(), 117u);
    EXPECT_EQ(StoredProperties.front().Key(), "cbDiv_IR_Checked");
    EXPECT_EQ(StoredProperties[22].Key(), "mResistors_Lines");
    EXPECT_EQ(StoredProperties[60].Key(), "rceRV_R3_T_Value");
    EXPECT_EQ(StoredProperties[61].Key(), "DividerInputVoltage_Value");
    EXPECT_EQ(StoredProperties[75].Key(), "ValueTempMax_Value");
    EXPECT_EQ(StoredProperties[76].Key(), "DividerYield_Checked");
    EXPECT_EQ(StoredProperties[78].Key(), "DividerMinYield_Value");
    EXPECT_EQ(StoredProperties[87].Key(), "PsuLoosest_Checked");
    EXPECT_EQ(StoredProperties[88].Key(), "rceGain_Gain_Value");
    EXPECT_EQ(StoredProperties.back().Key(), "PsuEveryCorner_Checked");
    // Positions 0 to 60 carry no such value and are written at every save; from 61 on, a property
    // at that value stays out of a file that lacks its key.
    for (std::size_t n = 0; n < StoredProperties.size(); ++n)
        EXPECT_EQ(StoredProperties[n].WrittenOnceNot.has_value(), n > 60) << StoredProperties[n].Key();
}

TEST(StoredValues, RestoresTheExcerptInPropertyOrder)
{
    const IniFile ini = IniFile::Parse(Excerpt);
    ASSERT_TRUE(HasRestorableSettings(ini));
    const std::vector<RestoredValue> values = ReadStoredValues(ini);
    std::vector<std::string> keys;
    for (const RestoredValue& value : values)
        keys.push_back(value.Property->Key());
    // The order comes from the property table and not from the file: the list's section is last in
    // the excerpt, yet its value comes before the active tab and the device index.
    EXPECT_EQ(keys, (std::vector<std::string>{"cbDiv_IR_Checked", "cbDiv_OR_Checked", "rceDiv_MaxIR_Value",
                                              "rceDiv_MaxOR_Value", "rceDiv_MinIR_Value", "rceDiv_MinOR_Value",
                                              "rceDiv_Ratio_Value", "rceDiv_Tol_Value", "rbDiv2R_Checked",
                                              "rbDiv3R2SS_Checked", "mResistors_Lines", "PageControl1_ActivePage",
                                              "cobPSUChips_ItemIndex"}));
    // The indexes refer to the key list above: 6 is the ratio, 9 the second radio button, 10 the
    // list, 11 the tab and 12 the device.
    EXPECT_EQ(values[6].Value, StoredValue(0.5));
    EXPECT_EQ(values[9].Value, StoredValue(false));
    EXPECT_EQ(values[11].Value, StoredValue(TabName{"tsDiv"}));
    EXPECT_EQ(values[12].Value, StoredValue(7));
    // Count says 1307, but only two items are there: no run of made-up empty lines.
    EXPECT_EQ(values[10].Value, StoredValue(ListTextValue{"; All lines that start with a ';' are ignored.\n\n"}));
}

struct ReadCase {
    const char* Name;
    const char* Component;
    const char* Text;
    std::optional<StoredValue> Expected;
};

class StoredValueReading : public ::testing::TestWithParam<ReadCase> {};

TEST_P(StoredValueReading, TakesOrSkipsTheValue)
{
    const ReadCase& c = GetParam();
    IniFile ini;
    // Writes the raw text directly, without WriteStoredValue, so that texts the program would not
    // produce itself can be tried.
    ini.WriteString("Misc", PropertyNamed(c.Component).Key(), c.Text);
    EXPECT_EQ(Restored(ini, c.Component), c.Expected);
}

// The kinds differ in strictness. Truth values and numbers skip a text they cannot read, while an
// integer takes such a text as 0. Tab names pass unchecked at this stage, even "(null)"; whether
// the window has such a tab is decided when the values are applied.
const ReadCase ReadCases[] = {
    {"TruthIgnoresCase", "cbDiv_IR", "fALSE", false},
    {"TruthOtherTextIsSkipped", "cbDiv_IR", "yes", std::nullopt},
    {"NumberUsesPoint", "rceDiv_Ratio", "0.25", 0.25},
    {"NumberScientific", "rceDiv_MaxIR", "2.5E20", 2.5e20},
    {"NumberWithCommaIsSkipped", "rceDiv_Ratio", "0,25", std::nullopt},
    {"NumberTextIsSkipped", "rceDiv_Ratio", "half", std::nullopt},
    {"NumberBeyondDoubleIsSkipped", "rceDiv_Ratio", "1e999", std::nullopt},
    {"IntegerTextCountsAsZero", "cobPSUChips", "TL1431", 0},
    {"IntegerNegative", "cobPSUChips", "-1", -1},
    {"TabNameIsPassedOn", "PageControl1", "TabSheet1", TabName{"TabSheet1"}},
    {"TabNull", "PageControl1", "(null)", TabName{"(null)"}},
};

INSTANTIATE_TEST_SUITE_P(Kinds, StoredValueReading, ::testing::ValuesIn(ReadCases), testing::ByRowName());

TEST(StoredValues, EveryKindRoundTrips)
{
    IniFile ini;
    // Chosen for what could get lost on the way: 1e-7 needs an exponent, and the list has a line
    // of one space, quotation marks, leading spaces and an empty line.
    const std::vector<std::pair<std::string_view, StoredValue>> written = {
        {"cbDiv_OR", false},        {"rceDiv_Ratio", 0.123457}, {"rcePSU_RI_Min", -5.0},
        {"rceDiv_MaxIR", 1e-7},     {"cobPSUChips", 4},         {"PageControl1", TabName{"tsResValue"}},
        {"mResistors", ListTextValue{" \n\"quoted\"\n  lead\n\nend\n"}},
    };
    for (const auto& [component, value] : written)
        WriteStoredValue(ini, PropertyNamed(component), value);
    const IniFile reread = IniFile::Parse(ini.Text());
    for (const auto& [component, value] : written)
        EXPECT_EQ(Restored(reread, component), value) << component;
}

// Every design check's field, set on each tab, reads back into the inputs it came from.
TEST(StoredValues, DesignChecksRoundTripThroughTheInputs)
{
    StoredInputs set;
    set.Divider.Checks.Volts = 12.5;
    set.Divider.Checks.MaxPowerW = 0.0625;
    set.Divider.Checks.Drift = {100, -40, 85};
    set.Psu.Checks.IdivMinUA = 150;
    set.Psu.Checks.MaxPowerW = 0.25;
    set.Psu.Checks.Drift = {50, 0, 70};
    set.Value.Checks.Volts = 3.3;
    set.Value.Checks.MaxPowerW = 0.1;
    set.Value.Checks.Drift = {25, -55, 125};
    StoredInputs reread = ThroughTheFile(set);
    // Goes over every number property, not just those set above, so a value that landed in the
    // wrong input shows up as a difference there.
    for (const StoredProperty& property : StoredProperties) {
        if (property.Target.Number != nullptr) {
            EXPECT_EQ(property.Target.Number(reread), property.Target.Number(set)) << property.Key();
        }
    }
}

// A design check's figure keeps every digit from the file and back, so that a limit
// smaller than a field's last decimal is not rounded to 0, which would turn it off.
TEST(StoredValues, DesignChecksRoundTripAtFullPrecision)
{
    StoredInputs set;
    set.Divider.Checks = {12.00005, 0.00004, {0.001, -40.125, 85.0625}, 0.0};
    set.Psu.Checks.IdivMinUA = 0.125;
    set.Psu.Checks.MaxPowerW = 0.025509242898235973;
    // 1.0 / 3.0 has no finite decimal form, so the exact comparison below holds only if enough
    // digits are written to recover the same double.
    set.Value.Checks = {1.0 / 3.0, 1e-12, {12.345, -273.15, 1000}, 0.0};
    StoredInputs reread = ThroughTheFile(set);
    // Returns pointers into its argument, so it must be given inputs that outlive the use, as the
    // two locals here do.
    const auto checksOf = [](const StoredInputs& in) {
        return std::array<const DesignChecks*, 3>{&in.Divider.Checks, &in.Psu.Checks, &in.Value.Checks};
    };
    for (std::size_t tab = 0; tab < 3; ++tab) {
        const DesignChecks& before = *checksOf(set)[tab];
        const DesignChecks& after = *checksOf(reread)[tab];
        // The comparisons are exact. A figure that a tab was not given must come back as its
        // default, and the tab number in the message is 0 for Divider, 1 for Psu and 2 for Value.
        EXPECT_EQ(after.Volts, before.Volts) << tab;
        EXPECT_EQ(after.MaxPowerW, before.MaxPowerW) << tab;
        EXPECT_EQ(after.Drift.TcrPpm, before.Drift.TcrPpm) << tab;
        EXPECT_EQ(after.Drift.TempMin, before.Drift.TempMin) << tab;
        EXPECT_EQ(after.Drift.TempMax, before.Drift.TempMax) << tab;
        EXPECT_EQ(after.IdivMinUA, before.IdivMinUA) << tab;
    }
}

// Files of users who never set a design check stay as they were; once a key is in the
// file it follows the field, back to the unset value too.
TEST(StoredValues, UnsetDesignChecksAreNotWrittenUntilTheFileHasThem)
{
    IniFile ini;
    StoredInputs defaults;
    for (const StoredProperty& property : StoredProperties)
        if (property.Target.Number != nullptr)
            WriteStoredValue(ini, property, property.Target.Number(defaults));
    const std::string text = ini.Text();
    for (const std::string_view key : {"DividerInputVoltage", "PsuMinDividerCurrent", "ValueTempMin", "PsuTcr"})
        EXPECT_EQ(text.find(key), std::string::npos) << key;
    // The ratio is at its default too, but belongs to the properties that are always written.
    EXPECT_NE(text.find("rceDiv_Ratio_Value=0.5"), std::string::npos);

    const StoredProperty& tempMin = PropertyNamed("DividerTempMin");
    // -40 differs from the default of 25 and so creates the key. The second write is the default
    // again, and must still replace the text: if it were left out as unset, the file would keep
    // -40 and restore it next time.
    WriteStoredValue(ini, tempMin, -40.0);
    WriteStoredValue(ini, tempMin, 25.0);
    EXPECT_EQ(ini.ReadString(SettingsSection, "DividerTempMin_Value"), "25");
}

TEST(StoredValues, BuiltinListIsStoredAsCountAndItems)
{
    IniFile ini;
    WriteStoredValue(ini, PropertyNamed("mResistors"), ListTextValue{std::string(BuiltinResistorList())});
    EXPECT_EQ(ini.ReadString("Misc.mResistors_Lines", "Count"), "1307");
    // A line made of a single space keeps it; trimming would change the list text on its way
    // through the file.
    EXPECT_EQ(ini.ReadString("Misc.mResistors_Lines", "Item12"), " ");
    EXPECT_EQ(Restored(IniFile::Parse(ini.Text()), "mResistors"),
              StoredValue(ListTextValue{std::string(BuiltinResistorList())}));
}

TEST(StoredValues, ListSectionIsErasedAtEverySave)
{
    IniFile ini;
    const StoredProperty& list = PropertyNamed("mResistors");
    WriteStoredValue(ini, list, ListTextValue{"a\nb\nc\n"});
    // The shorter list must leave no items of the longer one behind, hence the check on Item1.
    WriteStoredValue(ini, list, ListTextValue{"z"});
    EXPECT_EQ(ini.ReadString("Misc.mResistors_Lines", "Item1"), std::nullopt);
    // An empty list leaves no section at all, so reading finds no value; it does not give an empty
    // text.
    WriteStoredValue(ini, list, ListTextValue{""});
    EXPECT_FALSE(ini.SectionExists("Misc.mResistors_Lines"));
    EXPECT_EQ(Restored(ini, "mResistors"), std::nullopt);
}

TEST(StoredValues, ListReadingFillsGapsAndBoundsCount)
{
    const auto list = [](const char* section) { return Restored(IniFile::Parse(section), "mResistors"); };
    // The missing Item1 becomes an empty line, so Item2 keeps its place as the third line.
    EXPECT_EQ(list("[Misc.mResistors_Lines]\nCount=3\nItem0=a\nItem2=c\n"), StoredValue(ListTextValue{"a\n\nc\n"}));
    // The number of lines is limited by the items present as well as by Count: here one item gives
    // one line, not two billion. In the next case Count is the smaller and cuts off Item1.
    EXPECT_EQ(list("[Misc.mResistors_Lines]\nCount=2000000000\nItem0=a\n"), StoredValue(ListTextValue{"a\n"}));
    EXPECT_EQ(list("[Misc.mResistors_Lines]\nCount=1\nItem0=a\nItem1=b\n"), StoredValue(ListTextValue{"a\n"}));
    // A Count that is zero, absent or not a number gives no value, even though an item is there.
    EXPECT_EQ(list("[Misc.mResistors_Lines]\nCount=0\nItem0=a\n"), std::nullopt);
    EXPECT_EQ(list("[Misc.mResistors_Lines]\nItem0=a\n"), std::nullopt);
    EXPECT_EQ(list("[Misc.mResistors_Lines]\nCount=x\nItem0=a\n"), std::nullopt);
}

TEST(StoredValues, ListWithAnItemFarBeyondTheOthersIsNotRead)
{
    const auto list = [](const char* section) { return Restored(IniFile::Parse(section), "mResistors"); };
    // Items 1 to 18 are missing, which is a gap small enough to fill: 18 empty lines between a and
    // b, 20 lines in all.
    EXPECT_EQ(list("[Misc.mResistors_Lines]\nCount=20\nItem0=a\nItem19=b\n"),
              StoredValue(ListTextValue{"a\n" + std::string(18, '\n') + "b\n"}));
    // Filling this gap would take nearly two billion empty lines, so the list is refused as a
    // whole and not cut down to its first item.
    EXPECT_EQ(list("[Misc.mResistors_Lines]\nCount=2000000000\nItem0=a\nItem1999999999=b\n"), std::nullopt);
    // The index is the largest 32-bit signed integer, where adding one to get a line count would
    // overflow.
    EXPECT_EQ(list("[Misc.mResistors_Lines]\nCount=2147483647\nItem0=a\nItem2147483647=b\n"), std::nullopt);
}

TEST(StoredValues, RestoreNeedsFormVersionOne)
{
    EXPECT_FALSE(HasRestorableSettings(IniFile::Parse("")));
    EXPECT_FALSE(HasRestorableSettings(IniFile::Parse("[Misc]\nFormVersion=0\n")));
    EXPECT_FALSE(HasRestorableSettings(IniFile::Parse("[Misc]\nFormVersion=one\n")));
    // Versions above 1 pass as well, and section and key are matched without regard to case.
    EXPECT_TRUE(HasRestorableSettings(IniFile::Parse("[misc]\nformversion=2\n")));
}

struct NumberCase {
    const char* Name;
    double Value;
    const char* Text;
};

class SettingsNumber : public ::testing::TestWithParam<NumberCase> {};

TEST_P(SettingsNumber, UsesGeneralFormatWithPoint)
{
    EXPECT_EQ(FormatSettingsNumber(GetParam().Value), GetParam().Text);
}

// Pins where the format changes. 0.00001 is still written out, while 1e-6 gets an exponent; 18
// digits before the point are written out, while 1e18, with 19, is not. Doubles near
// 123456789012345678 lie 16 apart, so that row ends in 680. Negative zero loses its sign.
const NumberCase NumberCases[] = {
    {"Integer", 10000, "10000"},
    {"Fraction", 0.5, "0.5"},
    {"Zero", 0, "0"},
    {"NegativeZero", -0.0, "0"},
    {"Negative", -0.05, "-0.05"},
    {"SmallestFixed", 0.00001, "0.00001"},
    {"BelowFixed", 1e-6, "1E-6"},
    {"LargeFixed", 123456789012345678.0, "123456789012345680"},
    {"NineteenDigits", 1e18, "1E18"},
    {"ScientificWithFraction", 2.5e20, "2.5E20"},
};

INSTANTIATE_TEST_SUITE_P(Values, SettingsNumber, ::testing::ValuesIn(NumberCases), testing::ByRowName());

}  // namespace
}  // namespace zarvell
