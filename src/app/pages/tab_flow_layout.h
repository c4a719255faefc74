#pragma once

#include <vector>

#include <QLayout>

#include "app/pages/tab_placement.h"

namespace zarvell {

class DesignChecksGroup;
class YieldGroup;

// The room between a tab's parts side by side (width) and between its rows (height).
[[nodiscard]] QSize TabPartSpacing(const QWidget& tab);

// Lays out a calculator tab's parts as PlaceTabParts places them: the lead, the groups,
// the side group (the Design checks, in one column or two), the calculator strip and the
// group beside it (the Yield, in two columns or one). Its
// height follows its width, since narrower tabs flow their groups onto more rows; it is
// as wide as the designed arrangement and can be made as narrow as its widest part allows.
class TabFlowLayout final : public QLayout {
    Q_OBJECT

public:
    // The lead's widgets left to right, the groups left to right, the side group, the strip
    // and the group beside it.
    TabFlowLayout(QWidget* parent, const std::vector<QWidget*>& lead, const std::vector<QWidget*>& groups,
                  DesignChecksGroup* side, QWidget* strip, YieldGroup* besideStrip);
    ~TabFlowLayout() override;
    TabFlowLayout(const TabFlowLayout&) = delete;
    TabFlowLayout& operator=(const TabFlowLayout&) = delete;

    void addItem(QLayoutItem* item) override;
    [[nodiscard]] int count() const override;
    [[nodiscard]] QLayoutItem* itemAt(int index) const override;
    [[nodiscard]] QLayoutItem* takeAt(int index) override;

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSize() const override;
    [[nodiscard]] Qt::Orientations expandingDirections() const override;
    [[nodiscard]] bool hasHeightForWidth() const override;
    [[nodiscard]] int heightForWidth(int width) const override;
    void setGeometry(const QRect& rect) override;

private:
    // The parts' sizes as their widgets ask for them now.
    [[nodiscard]] TabParts Parts() const;
    [[nodiscard]] QSize Margins() const;

    std::vector<QLayoutItem*> lead_;
    std::vector<QLayoutItem*> groups_;
    DesignChecksGroup* sideGroup_;
    QLayoutItem* side_;
    QLayoutItem* strip_;
    YieldGroup* besideStripGroup_;
    QLayoutItem* besideStrip_;
    // Every item above, in the order count() and itemAt() give them.
    std::vector<QLayoutItem*> items_;
};

}  // namespace zarvell
