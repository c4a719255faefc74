#include <gtest/gtest.h>

#include "settings/window_placement.h"

namespace zarvell {
namespace {

const TScreenInfo Screen1024{1024, 768, 96};
const TRect Current{10, 20, 810, 820};

TEST(WindowPlacement, WritesKeysInSaveOrder)
{
    TIniFile ini;
    WritePlacement(ini, {{232, 99, 1019, 905}, TWindowState::Normal}, Screen1024);
    EXPECT_EQ(ini.Text(), "[Misc]\nFormVersion=1\nFlags=0\nShowCmd=1\nPixelsPerInch=96\n"
                          "MinMaxPos(1024x768)=-1,-1,-1,-1\nMinMaxPos=-1,-1,-1,-1\n"
                          "NormPos(1024x768)=232,99,1019,905\nNormPos=232,99,1019,905\n");
}

TEST(WindowPlacement, RoundTripsRectangleAndState)
{
    TIniFile ini;
    WritePlacement(ini, {{5, 6, 700, 800}, TWindowState::Maximized}, Screen1024);
    const TRestoredPlacement restored = ReadPlacement(ini, Screen1024, Current);
    EXPECT_EQ(restored.Normal, (TRect{5, 6, 700, 800}));
    EXPECT_EQ(restored.State, TWindowState::Maximized);
}

TEST(WindowPlacement, PrefersKeysOfTheCurrentScreenSize)
{
    const TIniFile ini = TIniFile::Parse("[Misc]\nNormPos(1024x768)=1,2,300,400\nNormPos=9,9,99,99\n");
    EXPECT_EQ(ReadPlacement(ini, Screen1024, Current).Normal, (TRect{1, 2, 300, 400}));
    EXPECT_EQ(ReadPlacement(ini, {1920, 1080, 96}, Current).Normal, (TRect{9, 9, 99, 99}));
}

TEST(WindowPlacement, BadNumbersFallBackToTheCurrentRectangle)
{
    const TIniFile ini = TIniFile::Parse("[Misc]\nNormPos=1 x,,300\n");
    EXPECT_EQ(ReadPlacement(ini, Screen1024, Current).Normal, (TRect{1, 20, 300, 820}));
}

TEST(WindowPlacement, IsNotAppliedOnOtherDensityOrEmptyRectangle)
{
    const TIniFile other_density = TIniFile::Parse("[Misc]\nShowCmd=3\nPixelsPerInch=144\nNormPos=1,2,300,400\n");
    const TRestoredPlacement restored = ReadPlacement(other_density, Screen1024, Current);
    EXPECT_FALSE(restored.Normal);
    EXPECT_EQ(restored.State, TWindowState::Maximized);
    EXPECT_FALSE(ReadPlacement(TIniFile::Parse("[Misc]\nNormPos=300,2,300,400\n"), Screen1024, Current).Normal);
    EXPECT_FALSE(ReadPlacement(TIniFile::Parse("[Misc]\nShowCmd=1\n"), Screen1024, Current).Normal);
}

TEST(WindowPlacement, ShowCmdGivesTheWindowState)
{
    const std::pair<const char*, TWindowState> cases[] = {
        {"1", TWindowState::Normal},    {"5", TWindowState::Normal},    {"9", TWindowState::Normal},
        {"2", TWindowState::Minimized}, {"6", TWindowState::Minimized}, {"7", TWindowState::Minimized},
        {"3", TWindowState::Maximized}, {"4", TWindowState::Normal},    {"x", TWindowState::Normal},
    };
    for (const auto& [text, state] : cases)
        EXPECT_EQ(ReadPlacement(TIniFile::Parse(std::string("[Misc]\nShowCmd=") + text), Screen1024, Current).State,
                  state)
            << text;
}

}  // namespace
}  // namespace zarvell
