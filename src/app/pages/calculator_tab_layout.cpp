/*
 * Assembles the common frame of a calculator tab and the small pieces of its strip.
 * LayOutCalculatorTab takes widgets that already exist, arranges them in one group box and puts
 * that in a scroll area filling the page, whose size changes it passes on as the page's own
 * signal.
 */
#include "app/pages/calculator_tab_layout.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/fields/numeric_field.h"
#include "app/pages/arrangement_buttons.h"
#include "app/pages/calculator_page.h"
#include "app/pages/design_checks_group.h"
#include "app/pages/diagram_view.h"
#include "app/pages/inputs_scroll_area.h"
#include "app/pages/tab_flow_layout.h"

namespace zarvell {

void LayOutCalculatorTab(CalculatorPage* page, const QString& title, DiagramView* diagram, ArrangementButtons* buttons,
                         const std::vector<QWidget*>& groups, QGroupBox* strip, YieldGroup* besideStrip,
                         DesignChecksGroup* side)
{
    auto* frame = new QGroupBox(title);
    // The buttons' layout has to be a QBoxLayout for this cast to give a usable pointer. Each box
    // goes in just before the column's last item, which keeps the boxes in order: with 5 items the
    // first lands at index 4, the next, with 6 items, at index 5.
    auto* column = qobject_cast<QBoxLayout*>(buttons->layout());
    for (QCheckBox* box : side->Boxes())
        column->insertWidget(column->count() - 1, box);
    new TabFlowLayout(frame, {diagram, buttons}, groups, side, strip, besideStrip);
    auto* outer = new QVBoxLayout(page);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* area = new InputsScrollArea(frame, page);
    QObject::connect(area, &InputsScrollArea::Resized, page, &CalculatorPage::InputsResized);
    outer->addWidget(area);
}

CalculatorStrip MakeCalculatorStrip(const QString& title, QWidget* parent)
{
    auto* box = new QGroupBox(title, parent);
    return {box, new QHBoxLayout(box)};
}

QPushButton* MakeCalculateButton(const QString& name, QWidget* parent)
{
    auto* button = new QPushButton(QStringLiteral("Calculate"), parent);
    button->setObjectName(name);
    // The width follows the font: an average character of 7 pixels gives at least 154.
    button->setMinimumWidth(button->fontMetrics().averageCharWidth() * 22);
    return button;
}

void AddStripField(QHBoxLayout* row, const QString& label, NumericField* field)
{
    // The wider gap sets each caption apart from the field before it; a row spacing of 6 adds 24
    // pixels.
    row->addSpacing(row->spacing() * 4);
    auto* caption = new QLabel(label, field->parentWidget());
    caption->setBuddy(field);
    row->addWidget(caption);
    row->addWidget(field);
}

void ChainTabOrder(std::initializer_list<std::vector<QWidget*>> parts)
{
    // Kept across the parts, so the last widget of one links to the first of the next and an empty
    // part is simply passed over.
    QWidget* previous = nullptr;
    for (const std::vector<QWidget*>& part : parts) {
        for (QWidget* widget : part) {
            if (previous)
                QWidget::setTabOrder(previous, widget);
            previous = widget;
        }
    }
}

}  // namespace zarvell
