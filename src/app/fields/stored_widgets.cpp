/*
 * Makes input controls from stored property rows, so a control's object name and its numeric rule
 * come from the same row. The parent passed in owns the new control.
 */
#include "app/fields/stored_widgets.h"

#include <QCheckBox>

#include "app/fields/numeric_field.h"

namespace zarvell {

QString ObjectName(const StoredProperty& property)
{
    return QString::fromStdString(property.ObjectName());
}

NumericField* MakeStoredField(const StoredProperty& property, double initial, const NumberSeparators& separators,
                          QWidget* parent)
{
    return new NumericField(ObjectName(property), EditKindOf(property.Rule), initial, separators, parent);
}

NumericField* MakeResistanceField(const StoredProperty& property, double initial, const NumberSeparators& separators,
                              QWidget* parent)
{
    // Differs from MakeStoredField only in passing the row's edit kind through ResistanceKind.
    return new NumericField(ObjectName(property), ResistanceKind(EditKindOf(property.Rule)), initial, separators, parent);
}

QCheckBox* MakeStoredCheckBox(const StoredProperty& property, const QString& caption, bool initial, QWidget* parent)
{
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(ObjectName(property));
    // Set before the caller has the box, so slots connected later do not hear of the initial
    // state.
    box->setChecked(initial);
    return box;
}

}  // namespace zarvell
