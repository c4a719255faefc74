/*
 * Tests how the window's rectangle and state are written to the settings file and read back. Some
 * keys exist twice, with and without the screen size in their name, and reading prefers the sized
 * one. The rectangle and the state are restored independently, so a rectangle that is not usable
 * does not cost the state.
 */
#include <gtest/gtest.h>

#include "settings/window_placement.h"

namespace zarvell {
namespace {

const ScreenInfo Screen1024{1024, 768, 96};
// Four distinct numbers, so a fallback test can tell which coordinate was taken from here.
const Rect Current{10, 20, 810, 820};

TEST(WindowPlacement, WritesKeysInSaveOrder)
{
    IniFile ini;
    WritePlacement(ini, {{232, 99, 1019, 905}, WindowState::Normal}, Screen1024);
    EXPECT_EQ(ini.Text(), "[Misc]\nFormVersion=1\nFlags=0\nShowCmd=1\nPixelsPerInch=96\n"
                          "MinMaxPos(1024x768)=-1,-1,-1,-1\nMinMaxPos=-1,-1,-1,-1\n"
                          "NormPos(1024x768)=232,99,1019,905\nNormPos=232,99,1019,905\n");
}

TEST(WindowPlacement, RoundTripsRectangleAndState)
{
    IniFile ini;
    WritePlacement(ini, {{5, 6, 700, 800}, WindowState::Maximized}, Screen1024);
    const RestoredPlacement restored = ReadPlacement(ini, Screen1024, Current);
    EXPECT_EQ(restored.Normal, (Rect{5, 6, 700, 800}));
    EXPECT_EQ(restored.State, WindowState::Maximized);
}

TEST(WindowPlacement, PrefersKeysOfTheCurrentScreenSize)
{
    const IniFile ini = IniFile::Parse("[Misc]\nNormPos(1024x768)=1,2,300,400\nNormPos=9,9,99,99\n");
    EXPECT_EQ(ReadPlacement(ini, Screen1024, Current).Normal, (Rect{1, 2, 300, 400}));
    // No key carries 1920x1080, so the plain NormPos is used.
    EXPECT_EQ(ReadPlacement(ini, {1920, 1080, 96}, Current).Normal, (Rect{9, 9, 99, 99}));
}

TEST(WindowPlacement, BadNumbersFallBackToTheCurrentRectangle)
{
    const IniFile ini = IniFile::Parse("[Misc]\nNormPos=1 x,,300\n");
    // Each coordinate falls back by itself: "1 x" gives 1, the empty second one takes 20, 300 is
    // read, and the absent fourth takes 820.
    EXPECT_EQ(ReadPlacement(ini, Screen1024, Current).Normal, (Rect{1, 20, 300, 820}));
}

TEST(WindowPlacement, IsNotAppliedOnOtherDensityOrEmptyRectangle)
{
    const IniFile otherDensity = IniFile::Parse("[Misc]\nShowCmd=3\nPixelsPerInch=144\nNormPos=1,2,300,400\n");
    const RestoredPlacement restored = ReadPlacement(otherDensity, Screen1024, Current);
    EXPECT_FALSE(restored.Normal);
    // The maximised state is kept although the density, 144 against 96, rules out the rectangle.
    EXPECT_EQ(restored.State, WindowState::Maximized);
    // Left and right are both 300, so the rectangle has no width; the case after it has no
    // rectangle in the file at all.
    EXPECT_FALSE(ReadPlacement(IniFile::Parse("[Misc]\nNormPos=300,2,300,400\n"), Screen1024, Current).Normal);
    EXPECT_FALSE(ReadPlacement(IniFile::Parse("[Misc]\nShowCmd=1\n"), Screen1024, Current).Normal);
}

TEST(WindowPlacement, ShowCmdGivesTheWindowState)
{
    // Codes outside the minimised and maximised ones, and text that is no number, give Normal.
    const std::pair<const char*, WindowState> cases[] = {
        {"1", WindowState::Normal},    {"5", WindowState::Normal},    {"9", WindowState::Normal},
        {"2", WindowState::Minimized}, {"6", WindowState::Minimized}, {"7", WindowState::Minimized},
        {"3", WindowState::Maximized}, {"4", WindowState::Normal},    {"x", WindowState::Normal},
    };
    for (const auto& [text, state] : cases)
        EXPECT_EQ(ReadPlacement(IniFile::Parse(std::string("[Misc]\nShowCmd=") + text), Screen1024, Current).State,
                  state)
            << text;
}

}  // namespace
}  // namespace zarvell
