#pragma once

#include <initializer_list>
#include <vector>

#include <QString>

class QGroupBox;
class QHBoxLayout;
class QPushButton;
class QWidget;

namespace zarvell {

class ArrangementButtons;
class CalculatorPage;
class DesignChecksGroup;
class YieldGroup;
class NumericField;
class DiagramView;

// Fills a calculator tab with one group titled title, held in a scroll area: the diagram
// at the top left, the arrangement buttons beside it, the tab's own groups side by side to
// their right, the calculator strip right below the groups with the group beside it at
// its right, and the side group to the right of them all, so the tab is little taller than
// its diagram and leaves the window's height to the results. Where the window is too narrow
// for that, the groups, the one beside the strip and the side group flow onto more rows,
// with the strip below them (see TabFlowLayout).
void LayOutCalculatorTab(CalculatorPage* page, const QString& title, DiagramView* diagram, ArrangementButtons* buttons,
                         const std::vector<QWidget*>& groups, QGroupBox* strip, YieldGroup* besideStrip,
                         DesignChecksGroup* side);

// The strip's group and the row its controls go in, left to right.
struct CalculatorStrip {
    QGroupBox* Box;
    QHBoxLayout* Row;
};

[[nodiscard]] CalculatorStrip MakeCalculatorStrip(const QString& title, QWidget* parent);

// The strip's Calculate button, wide enough to be found at a glance.
[[nodiscard]] QPushButton* MakeCalculateButton(const QString& name, QWidget* parent);

// "label:" and its field, side by side in the strip.
void AddStripField(QHBoxLayout* row, const QString& label, NumericField* field);

// Tab visits the widgets in this order, part after part: the requirement and Calculate
// first, then the tab's groups left to right. The first widget keeps its place in the
// window's chain, so it is the one Tab reaches from the tab bar.
void ChainTabOrder(std::initializer_list<std::vector<QWidget*>> parts);

}  // namespace zarvell
