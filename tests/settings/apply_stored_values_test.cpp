/*
 * Checks how stored settings become the calculators' inputs. Text is parsed as an ini file, its
 * values are read out, and these are laid over inputs that start at their defaults, so a missing
 * or unreadable key leaves the default standing. HoldAsTheFieldsDo is the second way in, for
 * inputs already filled, and must reach the same limits and decimals.
 */
#include <gtest/gtest.h>

#include "settings/apply_stored_values.h"

namespace zarvell {
namespace {

// Starts from fresh inputs on each call, so nothing carries over from one text to the next.
StoredInputs FromFile(const char* text)
{
    StoredInputs inputs;
    ApplyStoredValues(ReadStoredValues(IniFile::Parse(text)), inputs);
    return inputs;
}

TEST(SettingsInputs, FillEveryKindOfInput)
{
    const StoredInputs in = FromFile("[Misc]\n"
                                      "cbDiv_IR_Checked=False\nrceDiv_MinIR_Value=2000\nrceDiv_Ratio_Value=0.1234567\n"
                                      "cbDiv_R2_F_Checked=True\nrceDiv_R2_Value=2700\nrceDiv_R2_T_Value=150\n"
                                      "rcePSU_IV_Max_Value=12.00005\ncbPSU_ShowPond_Checked=True\n"
                                      "rcePSU_RI_Min_Value=-5\nrceResValue_Value=4321\nrbRV_3RP_Checked=True\n"
                                      "[Misc.mResistors_Lines]\nCount=2\nItem0=begin\nItem1=100,1\n");
    EXPECT_FALSE(in.Divider.InputImpedance.DontCare);
    EXPECT_EQ(in.Divider.InputImpedance.Min, 2000);
    // The ratio is held to six decimals and the PSU voltage below to four, so 12.00005 becomes
    // 12.0001.
    EXPECT_EQ(in.Divider.Ratio, 0.123457);
    // Fixed counts from 0, so the R2 keys fill entry 1.
    EXPECT_TRUE(in.Divider.Fixed[1].Fixed);
    EXPECT_EQ(in.Divider.Fixed[1].Value, 2700);
    // The stored 150 is brought down to the upper limit of 100 percent.
    EXPECT_EQ(in.Divider.Fixed[1].TolPercent, 100);
    EXPECT_EQ(in.Psu.VoutMax, 12.0001);
    EXPECT_TRUE(in.Psu.ShowPonderings);
    EXPECT_EQ(in.Psu.IrefMinUA, -5);
    EXPECT_EQ(in.Value.Value, 4321);
    EXPECT_EQ(in.Value.Arrangement, ArrangementKind::R3P);
    // Count=2 takes Item0 and Item1, and each line gets a line feed, the last one too.
    EXPECT_EQ(in.ListText, "begin\n100,1\n");
}

// The window's fields bring a number into their range: the temperatures into absolute
// zero to 1000 degrees, the other design checks up to 0.
TEST(SettingsInputs, DesignChecksAreBroughtIntoTheirFieldsRanges)
{
    const StoredInputs in = FromFile("[Misc]\nDividerTempMin_Value=-300\nDividerTempMax_Value=1e9\n"
                                      "ValueMaxPower_Value=-0.5\nValueTempMin_Value=-273.15\n");
    EXPECT_EQ(in.Divider.Checks.Drift.TempMin, -273.15);
    EXPECT_EQ(in.Divider.Checks.Drift.TempMax, 1000);
    EXPECT_EQ(in.Value.Checks.MaxPowerW, 0);
    // A value exactly on the lower limit stays as it is.
    EXPECT_EQ(in.Value.Checks.Drift.TempMin, -273.15);
}

// Inputs read otherwise (zarvell-cli's options, a link of the browser page) stand in the
// fields as the fields hold them: the calculators' own figures at their decimals, the
// design checks whole.
TEST(SettingsInputs, HeldAsTheFieldsHoldThem)
{
    StoredInputs in;
    in.Divider.Ratio = 0.1234567;
    in.Psu.VoutMax = 12.00005;
    in.Value.Fixed[0].TolPercent = 150;
    // Rounding to four decimals would turn this into 0, so it shows that design checks keep all
    // their digits.
    in.Divider.Checks.MaxPowerW = 0.00004;
    // In order TcrPpm, TempMin and TempMax. Only -300 is out of range and changes.
    in.Psu.Checks.Drift = {0.125, -300, 85.125};
    HoldAsTheFieldsDo(in);
    EXPECT_EQ(in.Divider.Ratio, 0.123457);
    EXPECT_EQ(in.Psu.VoutMax, 12.0001);
    EXPECT_EQ(in.Value.Fixed[0].TolPercent, 100);
    EXPECT_EQ(in.Divider.Checks.MaxPowerW, 0.00004);
    EXPECT_EQ(in.Psu.Checks.Drift.TcrPpm, 0.125);
    EXPECT_EQ(in.Psu.Checks.Drift.TempMin, -273.15);
    EXPECT_EQ(in.Psu.Checks.Drift.TempMax, 85.125);
}

TEST(SettingsInputs, RadioKeysSelectAndClearInFileOrder)
{
    EXPECT_EQ(FromFile("[Misc]\nrbDiv2R_Checked=False\nrbDiv3RPS_Checked=True\n").Divider.Arrangement,
              ArrangementKind::R3PS);
    // Clearing the selected button leaves no arrangement at all, with no fall back to a default.
    EXPECT_EQ(FromFile("[Misc]\nrbDiv2R_Checked=False\n").Divider.Arrangement, std::nullopt);
    EXPECT_EQ(FromFile("[Misc]\nrbDiv2R_Checked=False\nrbDiv3R2SS_Checked=False\n"
                       "rbDiv3RPS_Checked=False\nrbDiv3RS2S_Checked=False\nrbDiv3RSP_Checked=False\n")
                  .Divider.Arrangement,
              std::nullopt);
    // Clearing a button that is not the selected one changes nothing, so the PSU keeps its default
    // R2.
    EXPECT_EQ(FromFile("[Misc]\nrbPSU3RSP_Checked=False\n").Psu.Arrangement, ArrangementKind::R2);
}

TEST(SettingsInputs, MissingOrBadValuesKeepTheDefaults)
{
    const StoredInputs in = FromFile("[Misc]\nrceDiv_Ratio_Value=half\ncbDiv_OR_Checked=maybe\n");
    EXPECT_EQ(in.Divider.Ratio, 0.5);
    EXPECT_TRUE(in.Divider.OutputImpedance.DontCare);
    // Without a list section there is no list text, which is different from an empty one.
    EXPECT_FALSE(in.ListText);
}

}  // namespace
}  // namespace zarvell
