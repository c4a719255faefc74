#include "app/pages/tab_placement.h"

#include <algorithm>
#include <numeric>

namespace zarvell {
namespace {

// A group grows to at most this many times the width it asks for: beyond that a box is
// mostly empty, and the room is better left at the row's end.
constexpr int MaxGrowthPercent = 150;

int RowWidth(const std::vector<int>& widths, int spacing)
{
    if (widths.empty())
        return 0;
    return std::accumulate(widths.begin(), widths.end(), 0) + spacing * static_cast<int>(widths.size() - 1);
}

std::vector<int> WidthsOf(const std::vector<QSize>& sizes)
{
    std::vector<int> widths;
    for (const QSize& size : sizes)
        widths.push_back(size.width());
    return widths;
}

int TallestOf(const std::vector<QSize>& sizes)
{
    int tallest = 0;
    for (const QSize& size : sizes)
        tallest = std::max(tallest, size.height());
    return tallest;
}

int LeadWidth(const TabParts& parts) { return RowWidth(WidthsOf(parts.Lead), parts.HorizontalSpacing); }

// Where the groups start: right of the lead.
int GroupsLeft(const TabParts& parts) { return LeadWidth(parts) + parts.HorizontalSpacing; }

bool HasBesideStrip(const TabParts& parts) { return !parts.BesideStrip.isEmpty(); }

// The strip and the group beside it, side by side.
QSize StripRow(const TabParts& parts)
{
    if (!HasBesideStrip(parts))
        return parts.Strip;
    return {parts.Strip.width() + parts.HorizontalSpacing + parts.BesideStrip.width(),
            std::max(parts.Strip.height(), parts.BesideStrip.height())};
}

// Widens the row by up to extra pixels, each width in proportion to itself, none beyond
// MaxGrowthPercent of what it was, or without that limit where uncapped.
void Widen(std::vector<int>& widths, int extra, bool uncapped = false)
{
    const long total = std::accumulate(widths.begin(), widths.end(), 0L);
    if (extra <= 0 || total <= 0)
        return;
    const long room = uncapped ? extra : std::min<long>(extra, total * (MaxGrowthPercent - 100) / 100);
    long given = 0;
    for (int& width : widths) {
        const long share = room * width / total;
        width += static_cast<int>(share);
        given += share;
    }
    widths.back() += static_cast<int>(room - given);
}

std::vector<QRect> PlaceRow(const std::vector<int>& widths, int left, int top, int height, int spacing)
{
    std::vector<QRect> rects;
    int x = left;
    for (const int width : widths) {
        rects.emplace_back(x, top, width, height);
        x += width + spacing;
    }
    return rects;
}

void PlaceLead(const TabParts& parts, TabPlacement& placement)
{
    int x = 0;
    for (const QSize& size : parts.Lead) {
        placement.Lead.emplace_back(QPoint(x, 0), size);
        x += size.width() + parts.HorizontalSpacing;
    }
}

// The groups in one row over the strip and the group beside it, the side group to their
// right, all stretched to width; the strip takes what the group beside it leaves.
TabPlacement PlaceDesigned(const TabParts& parts, int width)
{
    TabPlacement placement;
    PlaceLead(parts, placement);
    const int h = parts.HorizontalSpacing;
    std::vector<int> widths = WidthsOf(parts.Groups);
    Widen(widths, StripRow(parts).width() - RowWidth(widths, h), true);
    widths.push_back(parts.Side.width());
    Widen(widths, width - GroupsLeft(parts) - RowWidth(widths, h));
    const int sideWidth = widths.back();
    widths.pop_back();
    const int groupsHeight = TallestOf(parts.Groups);
    const int stripTop = groupsHeight + parts.VerticalSpacing;
    const int mainHeight = std::max(stripTop + StripRow(parts).height(), parts.Side.height());
    const int left = GroupsLeft(parts);
    const int rowWidth = RowWidth(widths, h);
    placement.Groups = PlaceRow(widths, left, 0, groupsHeight, h);
    placement.Strip = QRect(left, stripTop, rowWidth, parts.Strip.height());
    if (HasBesideStrip(parts)) {
        placement.Strip.setWidth(rowWidth - h - parts.BesideStrip.width());
        placement.BesideStrip = QRect(QPoint(placement.Strip.right() + 1 + h, stripTop), parts.BesideStrip);
    }
    placement.Side = QRect(left + rowWidth + h, 0, sideWidth, mainHeight);
    placement.Height = std::max(TallestOf(parts.Lead), mainHeight);
    return placement;
}

// Where the row that starts with items[first] ends: after the last item that still fits
// in room, and after the first one in any case.
std::size_t RowEnd(const std::vector<QSize>& items, std::size_t first, int room, int spacing)
{
    int used = items[first].width();
    std::size_t end = first + 1;
    while (end < items.size() && used + spacing + items[end].width() <= room) {
        used += spacing + items[end].width();
        ++end;
    }
    return end;
}

struct FlowedRows {
    std::vector<QRect> Rects;
    // Where the next row would start.
    int Bottom = 0;
};

// The items left to right in rows from top, each row stretched to room and as tall as its
// tallest item; the item at keepsHeight, if any, keeps its own height.
FlowedRows Flow(const std::vector<QSize>& items, int left, int top, int room, const TabParts& parts,
                std::size_t keepsHeight)
{
    FlowedRows flowed{{}, top};
    for (std::size_t first = 0; first < items.size();) {
        const std::size_t end = RowEnd(items, first, room, parts.HorizontalSpacing);
        const std::vector<QSize> row(items.begin() + static_cast<long>(first), items.begin() + static_cast<long>(end));
        std::vector<int> widths = WidthsOf(row);
        Widen(widths, room - RowWidth(widths, parts.HorizontalSpacing), true);
        for (const QRect& rect : PlaceRow(widths, left, flowed.Bottom, TallestOf(row), parts.HorizontalSpacing))
            flowed.Rects.push_back(rect);
        if (keepsHeight >= first && keepsHeight < end)
            flowed.Rects[keepsHeight].setHeight(items[keepsHeight].height());
        flowed.Bottom += TallestOf(row) + parts.VerticalSpacing;
        first = end;
    }
    return flowed;
}

TabPlacement Finished(const TabParts& parts, TabPlacement placement)
{
    PlaceLead(parts, placement);
    int bottom = TallestOf(parts.Lead);
    for (const QRect& rect : placement.Groups)
        bottom = std::max(bottom, rect.bottom() + 1);
    placement.Height = std::max({bottom, placement.Side.bottom() + 1, placement.Strip.bottom() + 1});
    return placement;
}

// The groups and the side group in rows as wide as the room right of the lead, the strip
// in a row of its own below them.
TabPlacement PlaceFlowingStripBelow(const TabParts& parts, int width)
{
    const int left = GroupsLeft(parts);
    std::vector<QSize> items = parts.Groups;
    items.push_back(parts.Side);
    FlowedRows flowed = Flow(items, left, 0, width - left, parts, items.size());
    TabPlacement placement;
    placement.Strip = Flow({parts.Strip}, left, flowed.Bottom, width - left, parts, 0).Rects.front();
    placement.Side = flowed.Rects.back();
    flowed.Rects.pop_back();
    placement.Groups = flowed.Rects;
    return Finished(parts, placement);
}

// The groups, the strip and the side group in rows as wide as the room right of the lead,
// in that order, as the designed arrangement reads.
TabPlacement PlaceFlowingStripAmong(const TabParts& parts, int width)
{
    const int left = GroupsLeft(parts);
    std::vector<QSize> items = parts.Groups;
    items.push_back(parts.Strip);
    items.push_back(parts.Side);
    FlowedRows flowed = Flow(items, left, 0, width - left, parts, parts.Groups.size());
    TabPlacement placement;
    placement.Side = flowed.Rects.back();
    flowed.Rects.pop_back();
    placement.Strip = flowed.Rects.back();
    flowed.Rects.pop_back();
    placement.Groups = flowed.Rects;
    return Finished(parts, placement);
}

using Placer = TabPlacement (*)(const TabParts&, int);

// Flowing, the group beside the strip is one more group after the others.
TabPlacement PlaceFlowing(Placer place, const TabParts& parts, int width)
{
    if (!HasBesideStrip(parts))
        return place(parts, width);
    TabParts flowing = parts;
    flowing.Groups.push_back(parts.BesideStrip);
    flowing.BesideStrip = {};
    TabPlacement placement = place(flowing, width);
    placement.BesideStrip = placement.Groups.back();
    placement.Groups.pop_back();
    return placement;
}

// The parts with the side group and the group beside the strip in one of their shapes.
struct ShapedParts {
    TabParts Parts;
    bool SideWide = false;
    bool BesideStripNarrow = false;
};

// Every shape the parts can take, the given one first.
std::vector<ShapedParts> ShapesOf(const TabParts& parts)
{
    std::vector<ShapedParts> shapes{{parts}};
    if (!parts.SideWide.isEmpty()) {
        ShapedParts wide{parts, true};
        wide.Parts.Side = parts.SideWide;
        shapes.push_back(wide);
    }
    if (!parts.BesideStripNarrow.isEmpty()) {
        const std::size_t count = shapes.size();
        for (std::size_t i = 0; i < count; ++i) {
            ShapedParts narrow = shapes[i];
            narrow.Parts.BesideStrip = parts.BesideStripNarrow;
            narrow.BesideStripNarrow = true;
            shapes.push_back(narrow);
        }
    }
    return shapes;
}

}  // namespace

int WidestTabWidth(const TabParts& parts)
{
    const int h = parts.HorizontalSpacing;
    const int main = std::max(RowWidth(WidthsOf(parts.Groups), h), StripRow(parts).width());
    return GroupsLeft(parts) + main + h + parts.Side.width();
}

int NarrowestTabWidth(const TabParts& parts)
{
    std::vector<QSize> right = parts.Groups;
    right.push_back(parts.Side);
    right.push_back(parts.Strip);
    if (HasBesideStrip(parts))
        right.push_back(parts.BesideStrip);
    const std::vector<int> widths = WidthsOf(right);
    return GroupsLeft(parts) + *std::max_element(widths.begin(), widths.end());
}

// Narrower than designed, the strip goes in a row of its own below the others or among
// them, and the side group and the group beside the strip take either shape: whichever
// makes the tab least tall, the first of equals.
TabPlacement PlaceTabParts(const TabParts& parts, int width)
{
    if (width >= WidestTabWidth(parts))
        return PlaceDesigned(parts, width);
    std::vector<TabPlacement> candidates;
    for (const ShapedParts& shaped : ShapesOf(parts)) {
        for (const Placer place : {PlaceFlowingStripBelow, PlaceFlowingStripAmong}) {
            TabPlacement placement = PlaceFlowing(place, shaped.Parts, width);
            placement.SideWide = shaped.SideWide;
            placement.BesideStripNarrow = shaped.BesideStripNarrow;
            candidates.push_back(placement);
        }
    }
    return *std::min_element(candidates.begin(), candidates.end(),
                             [](const TabPlacement& a, const TabPlacement& b) { return a.Height < b.Height; });
}

}  // namespace zarvell
