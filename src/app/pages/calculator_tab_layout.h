#pragma once

#include <initializer_list>
#include <vector>

#include <QString>

class QGroupBox;
class QHBoxLayout;
class QVBoxLayout;
class QLayout;
class QPushButton;
class QWidget;

namespace zarvell {

class ArrangementButtons;
class NumericField;
class DiagramView;

// Fills a calculator tab with one group titled title, held in a scroll area: the diagram
// at the top left, the arrangement buttons beside it, the tab's own groups side by side to
// their right, the calculator strip right below the groups and the side group, when there
// is one, to the right of both, so the tab is no taller than its diagram and leaves the
// window's height to the results.
void LayOutCalculatorTab(QWidget* page, const QString& title, DiagramView* diagram, ArrangementButtons* buttons,
                         QLayout* groups, QGroupBox* strip, QWidget* side = nullptr);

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

// A row for group boxes side by side, with room between their frames.
[[nodiscard]] QHBoxLayout* MakeGroupRow();

// Tab visits the widgets in this order, part after part, as the eye reads the tab.
void ChainTabOrder(std::initializer_list<std::vector<QWidget*>> parts);

}  // namespace zarvell
