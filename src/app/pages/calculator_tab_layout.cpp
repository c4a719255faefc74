#include "app/pages/calculator_tab_layout.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include "app/fields/numeric_field.h"
#include "app/pages/arrangement_buttons.h"
#include "app/pages/diagram_view.h"
#include "app/pages/inputs_scroll_area.h"

namespace zarvell {

void LayOutCalculatorTab(QWidget* page, const QString& title, DiagramView* diagram, ArrangementButtons* buttons,
                         QLayout* groups, QGroupBox* strip, QWidget* side)
{
    auto* frame = new QGroupBox(title);
    auto* grid = new QGridLayout(frame);
    grid->addWidget(diagram, 0, 0, 2, 1, Qt::AlignTop | Qt::AlignLeft);
    grid->addWidget(buttons, 0, 1, 2, 1, Qt::AlignTop | Qt::AlignLeft);
    grid->addLayout(groups, 0, 2, Qt::AlignTop | Qt::AlignLeft);
    grid->addWidget(strip, 1, 2, Qt::AlignTop);
    if (side != nullptr)
        grid->addWidget(side, 0, 3, 2, 1, Qt::AlignTop | Qt::AlignLeft);
    grid->setColumnStretch(4, 1);
    grid->setRowStretch(1, 1);
    grid->setHorizontalSpacing(grid->horizontalSpacing() * 2);
    auto* outer = new QVBoxLayout(page);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(new InputsScrollArea(frame, page));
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
    button->setMinimumWidth(button->fontMetrics().averageCharWidth() * 22);
    return button;
}

void AddStripField(QHBoxLayout* row, const QString& label, NumericField* field)
{
    row->addSpacing(row->spacing() * 4);
    auto* caption = new QLabel(label, field->parentWidget());
    caption->setBuddy(field);
    row->addWidget(caption);
    row->addWidget(field);
}

QHBoxLayout* MakeGroupRow()
{
    auto* row = new QHBoxLayout;
    row->setSpacing(QApplication::style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing) * 2);
    return row;
}

void ChainTabOrder(std::initializer_list<std::vector<QWidget*>> parts)
{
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
