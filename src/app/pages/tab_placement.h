#pragma once

#include <vector>

#include <QRect>
#include <QSize>

namespace zarvell {

// Where the parts of a calculator tab go at a given width, worked out apart from any
// widget so that a test can try every width.
//
// The lead (the diagram and the arrangement buttons) stands at the top left. Where the
// width allows, the tab's groups stand in one row to its right with the calculator strip
// below them and the side group (the design checks) to the right of both, as designed.
// A group that stands beside the strip (the yield, where the tab has it) stands at the
// right end of the strip's row in the designed arrangement. Narrower, the groups, the group
// beside the strip and then the side group flow left to right in rows to the right of
// the lead, starting a new row where the next one would not fit, and the strip goes in a
// row of its own below them or, where that makes the tab less tall, flows with them
// between the groups and the side group. Each row is stretched to the width, each part in
// proportion to the width it asks for, so no room is left empty between or after them;
// in the designed arrangement a group grows by half its width at most, and wider tabs
// keep the rest at the end. Parts in a row are as tall as the row, except the strip.
// Flowing, the side group takes its wide shape, and the group beside the strip its narrow
// one, where that makes the tab less tall.
struct TabParts {
    std::vector<QSize> Lead;
    std::vector<QSize> Groups;
    QSize Side;
    // The side group in its short, wide shape, when it has one; empty otherwise.
    QSize SideWide;
    QSize Strip;
    // The group beside the strip, when the tab has one; empty otherwise.
    QSize BesideStrip;
    // That group in its tall, narrow shape, when it has one; empty otherwise.
    QSize BesideStripNarrow;
    // Between parts side by side, and between rows.
    int HorizontalSpacing = 0;
    int VerticalSpacing = 0;
};

struct TabPlacement {
    std::vector<QRect> Lead;
    std::vector<QRect> Groups;
    QRect Side;
    // Whether the side group takes its wide shape.
    bool SideWide = false;
    QRect Strip;
    // Empty where the tab has no group beside the strip.
    QRect BesideStrip;
    // Whether the group beside the strip takes its narrow shape.
    bool BesideStripNarrow = false;
    // The height of all the parts together.
    int Height = 0;
};

// Places the parts, each no smaller than its size, within width; a part wider than what
// is left for it still gets its own width (the tab is then wider than width).
[[nodiscard]] TabPlacement PlaceTabParts(const TabParts& parts, int width);

// The width that the groups' widest row needs: the designed arrangement's.
[[nodiscard]] int WidestTabWidth(const TabParts& parts);

// The least width at which every part stands whole: the lead, and beside it the widest of
// the groups, the group beside the strip, the side group and the strip.
[[nodiscard]] int NarrowestTabWidth(const TabParts& parts);

}  // namespace zarvell
