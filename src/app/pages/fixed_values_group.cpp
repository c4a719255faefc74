/*
 * Lays out three rows of value, tolerance and "Fixed" box, and reads them back as one FixedValues.
 * A toggled box only emits FixedToggled; the group enables nothing by itself, so whoever listens
 * has to call EnableRowByFixedBox or EnableR3.
 */
#include "app/pages/fixed_values_group.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>

#include "app/fields/numeric_field.h"
#include "app/pages/unit_label.h"
#include "app/fields/stored_widgets.h"

namespace zarvell {

FixedValuesGroup::FixedValuesGroup(const StoredFixedRows& stored, const NumberSeparators& separators, QWidget* parent)
    : QGroupBox(QStringLiteral("Fixed Values"), parent)
{
    auto* grid = new QGridLayout(this);
    // Set beside a taller group, the rows keep together at the top.
    grid->setAlignment(Qt::AlignTop);
    // A default-made row supplies the initial value, tolerance and box state handed to each
    // control.
    const FixedValueRow initial;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        RowControls& controls = rows_[i];
        controls.Value = MakeResistanceField(stored[i].Value, initial.Value, separators, this);
        controls.Tol = MakeStoredField(stored[i].Tol, initial.TolPercent, separators, this);
        controls.Fixed = MakeStoredCheckBox(stored[i].Fixed, QStringLiteral("Fixed"), initial.Fixed, this);
        const int line = static_cast<int>(i);
        grid->addWidget(new QLabel(QStringLiteral("R%1").arg(i + 1), this), line, 0);
        grid->addWidget(controls.Value, line, 1);
        grid->addWidget(MakeUnitLabel(QStringLiteral("R"), this), line, 2);
        grid->addWidget(controls.Tol, line, 3);
        grid->addWidget(MakeUnitLabel(QStringLiteral("%"), this), line, 4);
        grid->addWidget(controls.Fixed, line, 5);
        connect(controls.Fixed, &QCheckBox::toggled, this, &FixedValuesGroup::FixedToggled);
    }
    // Column 6, one past the last used, takes the spare width and keeps the rows packed to the
    // left.
    grid->setColumnStretch(6, 1);
}

FixedValues FixedValuesGroup::Values() const
{
    FixedValues values;
    // Every row is read, greyed or not, with the box's state first.
    for (std::size_t i = 0; i < rows_.size(); ++i)
        values[i] = {rows_[i].Fixed->isChecked(), rows_[i].Value->Value(), rows_[i].Tol->Value()};
    return values;
}

std::vector<QWidget*> FixedValuesGroup::TabChain() const
{
    std::vector<QWidget*> chain;
    for (const RowControls& row : rows_)
        chain.insert(chain.end(), {row.Value, row.Tol, row.Fixed});
    return chain;
}

// The row counts from 0 and must be below 3. For R3 this looks at the box alone, so it would
// reopen fields that EnableR3(false) had greyed if the box is still checked.
void FixedValuesGroup::EnableRowByFixedBox(std::size_t row)
{
    const bool fixed = rows_[row].Fixed->isChecked();
    rows_[row].Value->setEnabled(fixed);
    rows_[row].Tol->setEnabled(fixed);
}

void FixedValuesGroup::EnableR3(bool enable)
{
    RowControls& r3 = rows_[2];
    r3.Fixed->setEnabled(enable);
    r3.Value->setEnabled(enable && r3.Fixed->isChecked());
    r3.Tol->setEnabled(enable && r3.Fixed->isChecked());
}

}  // namespace zarvell
