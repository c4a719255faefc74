/*
 * Checks how a window's frame is brought into the free area of a screen, either from its old place
 * or centred. Rectangles are left, top, right and bottom, so Laptop's free area is 1366 wide and
 * 736 high.
 */
#include <gtest/gtest.h>

#include "settings/screen_fit.h"
#include "support/row_names.h"

namespace zarvell {
namespace {

// A 1366 x 768 laptop screen with a 32-pixel panel along its top.
const Rect Laptop{0, 32, 1366, 768};

struct FitCase {
    const char* Name;
    Rect Frame;
    Rect Fitted;
};

class FitOnLaptopScreen : public ::testing::TestWithParam<FitCase> {};

TEST_P(FitOnLaptopScreen, LeavesTheFrameWithinTheFreeArea)
{
    EXPECT_EQ(FitOnScreen(GetParam().Frame, Laptop), GetParam().Fitted);
}

// A frame that fits is moved with its size kept: a bottom of 805 is 37 too low, so the top goes
// from 99 to 62. Only a side longer than the free area is cut.
INSTANTIATE_TEST_SUITE_P(
    Frames, FitOnLaptopScreen,
    ::testing::Values(
        FitCase{"a frame within the free area stays as it is", {100, 100, 900, 700}, {100, 100, 900, 700}},
        FitCase{"a frame below the screen's bottom moves up", {232, 99, 1019, 805}, {232, 62, 1019, 768}},
        FitCase{"a frame too tall is shrunk to the free height", {232, 99, 1019, 1000}, {232, 32, 1019, 768}},
        FitCase{"a frame under the panel moves down", {50, 0, 850, 600}, {50, 32, 850, 632}},
        FitCase{"a frame left of the screen moves right", {-300, 100, 500, 700}, {0, 100, 800, 700}},
        FitCase{"a frame on a screen that is gone comes back", {2000, 1200, 2800, 1800}, {566, 168, 1366, 768}},
        FitCase{"a frame larger both ways takes the whole free area", {-10, -10, 3000, 2000}, {0, 32, 1366, 768}}),
    testing::ByRowName());

TEST(CentredOn, CentresAWindowThatFits)
{
    // Left is (1366 - 1000) / 2 = 183, and top is 32 + (736 - 600) / 2 = 100.
    EXPECT_EQ(CentredOn(1000, 600, Laptop), (Rect{183, 100, 1183, 700}));
}

TEST(CentredOn, ShrinksAWindowTooLargeForTheFreeArea)
{
    EXPECT_EQ(CentredOn(1400, 900, Laptop), Laptop);
}

}  // namespace
}  // namespace zarvell
