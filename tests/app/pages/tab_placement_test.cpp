/*
 * Tests the layout arithmetic of a tab on plain sizes and rectangles, with no widgets involved.
 * The TabParts builders supply sizes that resemble the window's tabs, PlaceTabParts turns them and
 * a width into a TabPlacement, and the tests check the rectangles in it. One parametrised test
 * sweeps a range of widths for rules that hold whatever the arrangement; others fix a width and
 * check one arrangement by its numbers. Many expected values are sums of part sizes and the
 * spacings, 12 across and 6 down, so a change to a builder's sizes has to be carried into them.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/pages/tab_placement.h"
#include "support/row_names.h"

namespace zarvell::testing {
namespace {

// About the sizes of the Divider tab's parts on a common desktop.
TabParts DividerLike()
{
    // The lead parts and their spacings take 128 + 12 + 80 + 12 = 232, which is where the groups
    // start. An empty size, as for SideWide, means that the tab has no such part or shape.
    return {.Lead = {{128, 203}, {80, 130}},
            .Groups = {{245, 130}, {245, 130}, {360, 130}},
            .Side = {185, 200},
            .SideWide = {},
            .Strip = {540, 60},
            .BesideStrip = {},
            .BesideStripNarrow = {},
            .HorizontalSpacing = 12,
            .VerticalSpacing = 6};
}

// The PSU Divider tab: groups with long titles and a wide strip.
TabParts PsuLike()
{
    // The groups are 316 + 12 + 308 + 12 + 361 = 1009 across, and the tallest of them, at 171,
    // sets where the next row begins.
    return {.Lead = {{128, 203}, {72, 124}},
            .Groups = {{316, 171}, {308, 171}, {361, 137}},
            .Side = {185, 205},
            .SideWide = {},
            .Strip = {623, 63},
            .BesideStrip = {},
            .BesideStripNarrow = {},
            .HorizontalSpacing = 12,
            .VerticalSpacing = 6};
}

// The same, with design checks that can stand in two columns.
TabParts PsuWithWideChecks()
{
    TabParts parts = PsuLike();
    // About twice the width and half the height of the one column shape, which is 185 by 205.
    parts.SideWide = {390, 105};
    return parts;
}

// The Resistor Value tab: one group, narrower than the strip below it.
TabParts ValueLike()
{
    return {.Lead = {{128, 203}, {80, 80}},
            .Groups = {{360, 130}},
            .Side = {185, 200},
            .SideWide = {},
            .Strip = {620, 60},
            .BesideStrip = {},
            .BesideStripNarrow = {},
            .HorizontalSpacing = 12,
            .VerticalSpacing = 6};
}

// The tab with a Yield group beside its strip: two controls to a row, or one.
TabParts WithYield(TabParts parts)
{
    // The narrow shape saves 145 of width and costs 52 of height, so which one suits depends on
    // the row it has to fit.
    parts.BesideStrip = {320, 95};
    parts.BesideStripNarrow = {175, 147};
    return parts;
}

// The order must match AllSizes, as the sweep pairs the two lists by index: lead parts, groups,
// side group, strip, then the part beside the strip.
std::vector<QRect> AllRects(const TabParts& parts, const TabPlacement& placement)
{
    std::vector<QRect> rects = placement.Lead;
    rects.insert(rects.end(), placement.Groups.begin(), placement.Groups.end());
    rects.push_back(placement.Side);
    rects.push_back(placement.Strip);
    // Decided by the parts and not by the placement, as in AllSizes, so both lists have the same
    // length.
    if (!parts.BesideStrip.isEmpty())
        rects.push_back(placement.BesideStrip);
    return rects;
}

std::vector<QSize> AllSizes(const TabParts& parts, const TabPlacement& placement)
{
    std::vector<QSize> sizes = parts.Lead;
    sizes.insert(sizes.end(), parts.Groups.begin(), parts.Groups.end());
    // The shape the placement chose decides which size its rectangle must hold; measured against
    // the other shape, a correct placement would fail.
    sizes.push_back(placement.SideWide ? parts.SideWide : parts.Side);
    sizes.push_back(parts.Strip);
    if (!parts.BesideStrip.isEmpty())
        sizes.push_back(placement.BesideStripNarrow ? parts.BesideStripNarrow : parts.BesideStrip);
    return sizes;
}

struct PartsCase {
    const char* Name;
    TabParts Parts;
};

class EveryWidth : public ::testing::TestWithParam<PartsCase> {};

// From the narrowest width the parts allow to twice the designed one.
TEST_P(EveryWidth, EveryPartStandsWholeWithinTheWidthAndApartFromTheOthers)
{
    const TabParts& parts = GetParam().Parts;
    // For the divider this runs from 772 to 2 × 1303 = 2606, one pixel at a time, so the widths at
    // which the arrangement changes are met as well.
    for (int width = NarrowestTabWidth(parts); width <= 2 * WidestTabWidth(parts); ++width) {
        SCOPED_TRACE(width);
        const TabPlacement placement = PlaceTabParts(parts, width);
        const std::vector<QRect> rects = AllRects(parts, placement);
        const std::vector<QSize> sizes = AllSizes(parts, placement);
        ASSERT_EQ(rects.size(), sizes.size());
        for (std::size_t i = 0; i < rects.size(); ++i) {
            // A part may be stretched but not made smaller than its size.
            EXPECT_GE(rects[i].width(), sizes[i].width()) << "part " << i;
            EXPECT_GE(rects[i].height(), sizes[i].height()) << "part " << i;
            EXPECT_GE(rects[i].left(), 0) << "part " << i;
            // QRect's right() is left + width - 1, so a part that reaches the tab's edge ends at
            // width - 1; bottom() works likewise.
            EXPECT_LE(rects[i].right(), width - 1) << "part " << i;
            EXPECT_LE(rects[i].bottom(), placement.Height - 1) << "part " << i;
            // Looking back at earlier parts meets each pair once.
            for (std::size_t j = 0; j < i; ++j)
                EXPECT_FALSE(rects[i].intersects(rects[j])) << "parts " << j << " and " << i;
        }
        // Ends the sweep at the first width that fails, so one mistake is not reported again for
        // the widths after it.
        if (::testing::Test::HasFailure())
            return;
    }
}

// The PSU row with a Yield group has the wide design checks too, so both optional shapes compete
// in one placement.
INSTANTIATE_TEST_SUITE_P(Tabs, EveryWidth,
                         ::testing::Values(PartsCase{"divider", DividerLike()}, PartsCase{"psu", PsuLike()},
                                           PartsCase{"psu with wide design checks", PsuWithWideChecks()},
                                           PartsCase{"value", ValueLike()},
                                           PartsCase{"divider with yield", WithYield(DividerLike())},
                                           PartsCase{"psu with yield", WithYield(PsuWithWideChecks())},
                                           PartsCase{"value with yield", WithYield(ValueLike())}),
                         ByRowName());

TEST(TabPlacement, AtTheDesignedWidthTheGroupsStandInARowOverTheStripWithTheSideGroupBesideBoth)
{
    const TabParts parts = DividerLike();
    const TabPlacement placement = PlaceTabParts(parts, WidestTabWidth(parts));
    EXPECT_EQ(placement.Lead[1].left(), 128 + 12);
    EXPECT_EQ(placement.Groups[0].topLeft(), QPoint(128 + 12 + 80 + 12, 0));
    EXPECT_EQ(placement.Groups[1].top(), 0);
    EXPECT_EQ(placement.Groups[2].top(), 0);
    EXPECT_EQ(placement.Strip.top(), 130 + 6);
    EXPECT_EQ(placement.Strip.left(), placement.Groups[0].left());
    // The + 1 steps from the strip's last pixel to the first free one, and 12 is the spacing.
    EXPECT_EQ(placement.Side.left(), placement.Strip.right() + 1 + 12);
    // The first lead part's 203 is the tallest: the groups and strip come to 130 + 6 + 60 = 196
    // and the side group to 200.
    EXPECT_EQ(placement.Height, 203);
}

// The strip takes what the group beside it leaves of the groups' row.
TEST(TabPlacement, AtTheDesignedWidthTheGroupBesideTheStripStandsAtTheEndOfItsRow)
{
    const TabParts parts = WithYield(DividerLike());
    const TabPlacement placement = PlaceTabParts(parts, WidestTabWidth(parts));
    EXPECT_FALSE(placement.BesideStripNarrow);
    EXPECT_EQ(placement.BesideStrip.topLeft(), QPoint(placement.Strip.right() + 1 + 12, 130 + 6));
    // The strip needs 540, and 540 + 12 + 320 = 872 fits in the groups' 874, so the wide shape
    // makes the tab no wider.
    EXPECT_EQ(placement.BesideStrip.size(), QSize(320, 95));
    EXPECT_EQ(placement.BesideStrip.right(), placement.Groups.back().right());
    EXPECT_EQ(placement.Strip.left(), placement.Groups[0].left());
    EXPECT_EQ(placement.Side.left(), placement.BesideStrip.right() + 1 + 12);
    EXPECT_EQ(placement.Height, 130 + 6 + 95);
    EXPECT_EQ(WidestTabWidth(parts), 128 + 12 + 80 + 12 + 245 + 12 + 245 + 12 + 360 + 12 + 185)
        << "the strip and the group beside it fit under the groups";
}

// Room right of the lead for the fixed values, the group beside the strip in one column
// and the side group in one row; in two columns it would push the side group to a row of
// its own.
TEST(TabPlacement, FlowingTheGroupBesideTheStripTakesItsNarrowShapeWhereThatMakesTheTabLessTall)
{
    const TabParts parts = WithYield(DividerLike());
    // This is 976 in all, 744 of it right of the lead. That holds the second row exactly, 360 + 12
    // + 175 + 12 + 185; with the 320 wide shape the row would need 889.
    const int width = 128 + 12 + 80 + 12 + 360 + 12 + 175 + 12 + 185;
    const TabPlacement placement = PlaceTabParts(parts, width);
    EXPECT_TRUE(placement.BesideStripNarrow);
    EXPECT_EQ(placement.Groups[2].top(), 130 + 6);
    EXPECT_EQ(placement.BesideStrip.topLeft(), QPoint(placement.Groups[2].right() + 1 + 12, 130 + 6));
    EXPECT_EQ(placement.Side.topLeft(), QPoint(placement.BesideStrip.right() + 1 + 12, 130 + 6));
    // The side group's 200 is the tallest on the second row, so it sets where the strip begins.
    EXPECT_EQ(placement.Strip.top(), 130 + 6 + 200 + 6);
    EXPECT_EQ(placement.Height, 130 + 6 + 200 + 6 + 60);
}

TEST(TabPlacement, TheSideGroupStandsRightBesideAGroupNarrowerThanTheStrip)
{
    const TabParts parts = ValueLike();
    const TabPlacement placement = PlaceTabParts(parts, WidestTabWidth(parts));
    // The group is stretched from its own 360 to the strip's end, so no gap opens between it and
    // the side group.
    EXPECT_EQ(placement.Groups[0].right(), placement.Strip.right());
    EXPECT_EQ(placement.Side.left(), placement.Groups[0].right() + 1 + 12);
}

struct SpareCase {
    const char* Name;
    TabParts Parts;
    int Extra;  // beyond the designed width
};

class SpareWidth : public ::testing::TestWithParam<SpareCase> {};

TEST_P(SpareWidth, GoesToTheGroupsInProportionLeavingNoRoomAfterThem)
{
    const SpareCase& row = GetParam();
    // The largest extra, 400 on the divider, is under half of the 245 + 245 + 360 + 185 = 1035 its
    // groups and side group ask for, so the limit on growth tested below is not reached.
    const int width = WidestTabWidth(row.Parts) + row.Extra;
    const TabPlacement placement = PlaceTabParts(row.Parts, width);
    EXPECT_EQ(placement.Side.right(), width - 1);
    EXPECT_EQ(placement.Strip.right(), placement.Groups.back().right());
    // Starts at 1 because a group is compared with the one before it; the value tab has a single
    // group and skips the loop.
    for (std::size_t i = 1; i < placement.Groups.size(); ++i)
        EXPECT_EQ(placement.Groups[i].left(), placement.Groups[i - 1].right() + 1 + row.Parts.HorizontalSpacing);
}

INSTANTIATE_TEST_SUITE_P(Tabs, SpareWidth,
                         ::testing::Values(SpareCase{"divider a little wider", DividerLike(), 50},
                                           SpareCase{"divider a third wider", DividerLike(), 400},
                                           SpareCase{"value a little wider", ValueLike(), 30}),
                         ByRowName());

// Beyond that a box is mostly empty inside.
TEST(TabPlacement, InTheDesignedRowAGroupGrowsByHalfItsWidthAtMostAndTheRestStaysAtTheEnd)
{
    const TabParts parts = ValueLike();
    const TabPlacement placement = PlaceTabParts(parts, 3000);
    // 185 × 1.5 is 277.5, so the tolerance accepts a whole pixel width of 277 or 278.
    EXPECT_NEAR(placement.Side.width(), 185 * 1.5, 1.0);
    EXPECT_LT(placement.Side.right(), 3000 - 1);
}

TEST(TabPlacement, NarrowerTheGroupsFlowOntoRowsBesideTheLeadAndTheStripGoesBelowThem)
{
    const TabParts parts = DividerLike();
    // Room right of the lead for the two impedance groups, not for the fixed values too.
    const int width = 128 + 12 + 80 + 12 + 245 + 12 + 245 + 12 + 300;
    // Right of the lead 814 are free: the first two groups take 502, and the third would bring the
    // row to 874.
    const TabPlacement placement = PlaceTabParts(parts, width);
    EXPECT_EQ(placement.Groups[0].top(), 0);
    EXPECT_EQ(placement.Groups[1].top(), 0);
    EXPECT_EQ(placement.Groups[1].right(), width - 1) << "the row is stretched to the width";
    EXPECT_EQ(placement.Groups[2].top(), 130 + 6);
    EXPECT_EQ(placement.Groups[2].left(), placement.Groups[0].left());
    EXPECT_EQ(placement.Side.top(), 130 + 6) << "beside the fixed values on the second row";
    // The second row holds 360 + 12 + 185 = 557, and the strip's 540 no longer fits beside that,
    // so it goes below the side group's 200.
    EXPECT_EQ(placement.Strip.top(), 130 + 6 + 200 + 6);
    EXPECT_EQ(placement.Height, placement.Strip.bottom() + 1);
}

TEST(TabPlacement, TheStripFlowsBetweenTheGroupsAndTheSideGroupWhereThatMakesTheTabLessTall)
{
    const TabParts parts = PsuLike();
    // Right of the lead 1106 are free, enough for the groups' 1009 but not for the side group as
    // well, which would need 1206.
    const int width = 1330;
    const TabPlacement placement = PlaceTabParts(parts, width);
    EXPECT_EQ(placement.Groups[2].top(), 0);
    EXPECT_EQ(placement.Strip.topLeft(), QPoint(placement.Groups[0].left(), 171 + 6));
    EXPECT_EQ(placement.Strip.height(), 63) << "the strip keeps its height";
    EXPECT_EQ(placement.Side.top(), 171 + 6);
    EXPECT_EQ(placement.Side.left(), placement.Strip.right() + 1 + 12);
    EXPECT_EQ(placement.Side.right(), width - 1);
    // The strip shares the side group's row, which is 205 tall. On a row of its own below, it
    // would bring the height to 451.
    EXPECT_EQ(placement.Height, 171 + 6 + 205);
}

TEST(TabPlacement, TheSideGroupTakesItsWideShapeWhereThatMakesTheTabLessTall)
{
    const TabParts parts = PsuWithWideChecks();
    // The second row has room for the wide shape, 623 + 12 + 390 = 1025 of 1106, and the tab's
    // height falls from 382 to 282.
    const TabPlacement placement = PlaceTabParts(parts, 1330);
    EXPECT_TRUE(placement.SideWide);
    EXPECT_EQ(placement.Side.top(), 171 + 6);
    EXPECT_GE(placement.Side.width(), 390);
    EXPECT_EQ(placement.Height, 171 + 6 + 105);
    EXPECT_FALSE(PlaceTabParts(parts, WidestTabWidth(parts)).SideWide) << "the designed arrangement has one column";
}

TEST(TabPlacement, TheNarrowestWidthHoldsTheWidestPartBesideTheLead)
{
    // The strip's 540 is the widest single part, which makes the narrowest tab 772 wide.
    EXPECT_EQ(NarrowestTabWidth(DividerLike()), 128 + 12 + 80 + 12 + 540);
    EXPECT_EQ(WidestTabWidth(DividerLike()), 128 + 12 + 80 + 12 + 245 + 12 + 245 + 12 + 360 + 12 + 185);
}

}  // namespace
}  // namespace zarvell::testing
