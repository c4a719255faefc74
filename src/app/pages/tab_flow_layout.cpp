/*
 * Arranges a calculator tab's parts for the width it gets. Each size query measures the parts
 * afresh through Parts, passes them with a width to PlaceTabParts and uses the height that comes
 * back; setGeometry uses the rectangles, and it alone switches the columns of the two groups that
 * have two shapes. PlaceTabParts works without the margins, which are taken off and added back
 * here.
 */
#include "app/pages/tab_flow_layout.h"

#include <algorithm>

#include <QStyle>
#include <QWidget>

#include "app/pages/design_checks_group.h"
#include "app/pages/yield_group.h"

namespace zarvell {
namespace {

// Takes the larger of each dimension: a hint of 200 × 90 with a minimum of 240 × 60 gives 240 ×
// 90.
QSize SizeOf(const QLayoutItem* item) { return item->sizeHint().expandedTo(item->minimumSize()); }

std::vector<QSize> SizesOf(const std::vector<QLayoutItem*>& items)
{
    std::vector<QSize> sizes;
    for (const QLayoutItem* item : items)
        sizes.push_back(SizeOf(item));
    return sizes;
}

void Place(const std::vector<QLayoutItem*>& items, const std::vector<QRect>& rects, QPoint origin)
{
    for (std::size_t i = 0; i < items.size(); ++i)
        items[i]->setGeometry(rects[i].translated(origin));
}

}  // namespace

QSize TabPartSpacing(const QWidget& tab)
{
    const QStyle* style = tab.style();
    return {style->pixelMetric(QStyle::PM_LayoutHorizontalSpacing) * 2,
            style->pixelMetric(QStyle::PM_LayoutVerticalSpacing)};
}

TabFlowLayout::TabFlowLayout(QWidget* parent, const std::vector<QWidget*>& lead, const std::vector<QWidget*>& groups,
                             DesignChecksGroup* side, QWidget* strip, YieldGroup* besideStrip)
    : QLayout(parent), sideGroup_(side), besideStripGroup_(besideStrip)
{
    // items_ owns each item; lead_, groups_ and the single pointers only borrow the same ones, so
    // the destructor deletes through items_ alone. The order of adoption is also the order itemAt
    // reports.
    const auto adopt = [this](QWidget* widget) {
        addChildWidget(widget);
        auto* item = new QWidgetItem(widget);
        items_.push_back(item);
        return item;
    };
    for (QWidget* widget : lead)
        lead_.push_back(adopt(widget));
    for (QWidget* widget : groups)
        groups_.push_back(adopt(widget));
    side_ = adopt(side);
    strip_ = adopt(strip);
    besideStrip_ = adopt(besideStrip);
}

TabFlowLayout::~TabFlowLayout()
{
    for (QLayoutItem* item : items_)
        delete item;
}

// Every part is given when the layout is made.
void TabFlowLayout::addItem(QLayoutItem* item) { delete item; }

int TabFlowLayout::count() const { return static_cast<int>(items_.size()); }

QLayoutItem* TabFlowLayout::itemAt(int index) const
{
    return index >= 0 && index < count() ? items_[static_cast<std::size_t>(index)] : nullptr;
}

// The parts stay for the tab's life; none is handed out.
QLayoutItem* TabFlowLayout::takeAt(int) { return nullptr; }

TabParts TabFlowLayout::Parts() const
{
    const QSize spacing = TabPartSpacing(*parentWidget());
    TabParts parts;
    parts.Lead = SizesOf(lead_);
    parts.Groups = SizesOf(groups_);
    parts.Side = sideGroup_->SizeHintIn(1).expandedTo(side_->minimumSize());
    // The size stored for two columns, whichever shape the group stands in now.
    parts.SideWide = sideGroup_->SizeHintIn(2);
    parts.Strip = SizeOf(strip_);
    parts.BesideStrip = besideStripGroup_->SizeHintIn(2);
    parts.BesideStripNarrow = besideStripGroup_->SizeHintIn(1);
    parts.HorizontalSpacing = spacing.width();
    parts.VerticalSpacing = spacing.height();
    return parts;
}

QSize TabFlowLayout::Margins() const
{
    const QMargins margins = contentsMargins();
    return {margins.left() + margins.right(), margins.top() + margins.bottom()};
}

QSize TabFlowLayout::sizeHint() const
{
    const TabParts parts = Parts();
    const int width = WidestTabWidth(parts);
    return QSize(width, PlaceTabParts(parts, width).Height) + Margins();
}

// As narrow as the widest part allows; the height that width needs comes from heightForWidth.
QSize TabFlowLayout::minimumSize() const
{
    const TabParts parts = Parts();
    const int width = NarrowestTabWidth(parts);
    // Uses the widest placement's height, so a wide tab is not held to the height its narrowest
    // form would need.
    return QSize(width, PlaceTabParts(parts, WidestTabWidth(parts)).Height) + Margins();
}

Qt::Orientations TabFlowLayout::expandingDirections() const { return {}; }

bool TabFlowLayout::hasHeightForWidth() const { return true; }

int TabFlowLayout::heightForWidth(int width) const
{
    const QSize margins = Margins();
    // With margins of 9 on every side, a width of 800 is placed as 782 and the height found grows
    // by 18.
    return PlaceTabParts(Parts(), width - margins.width()).Height + margins.height();
}

void TabFlowLayout::setGeometry(const QRect& rect)
{
    // Must come first: contentsRect works from the rectangle stored here.
    QLayout::setGeometry(rect);
    const QRect area = contentsRect();
    const TabPlacement placement = PlaceTabParts(Parts(), area.width());
    const QPoint origin = area.topLeft();
    Place(lead_, placement.Lead, origin);
    Place(groups_, placement.Groups, origin);
    // Columns are switched before the group gets its rectangle, which was worked out for that
    // shape. The flags run opposite ways: SideWide means two columns, BesideStripNarrow means one.
    sideGroup_->SetColumns(placement.SideWide ? 2 : 1);
    side_->setGeometry(placement.Side.translated(origin));
    strip_->setGeometry(placement.Strip.translated(origin));
    besideStripGroup_->SetColumns(placement.BesideStripNarrow ? 1 : 2);
    besideStrip_->setGeometry(placement.BesideStrip.translated(origin));
}

}  // namespace zarvell
