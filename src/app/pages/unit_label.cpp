/*
 * Fills one row of a grid with a caption, a numeric field and, where there is one, a bold unit
 * label from MakeUnitLabel.
 */
#include "app/pages/unit_label.h"

#include <QGridLayout>
#include <QLabel>

#include "app/fields/numeric_field.h"

namespace zarvell {

QLabel* MakeUnitLabel(const QString& unit, QWidget* parent)
{
    auto* label = new QLabel(unit, parent);
    QFont font = label->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.15);
    label->setFont(font);
    return label;
}

void AddFieldRow(QGridLayout* grid, int row, const QString& label, NumericField* field, const QString& unit)
{
    auto* caption = new QLabel(label, grid->parentWidget());
    caption->setBuddy(field);
    grid->addWidget(caption, row, 0);
    grid->addWidget(field, row, 1);
    // Without a unit, column 2 of this row stays empty.
    if (!unit.isEmpty())
        grid->addWidget(MakeUnitLabel(unit, grid->parentWidget()), row, 2);
}

}  // namespace zarvell
