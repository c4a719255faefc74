/*
 * Carries values between stored properties and a form's widgets, finding each widget by the
 * property's object name and expected type. When applying, the type held in the value picks the
 * control, and a missing control is passed over. When reading, the property's kind picks it.
 */
#include "app/window/stored_controls.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>

#include "app/fields/numeric_field.h"
#include "app/list/memo.h"
#include "app/pages/arrangement_buttons.h"
#include "app/fields/stored_widgets.h"
#include "calculators/stored_inputs.h"

namespace zarvell {
namespace {

template <class Widget>
Widget* Control(const QWidget& form, const StoredProperty& property)
{
    // Searches all descendants, and gives null when the name belongs to a widget of another type.
    return form.findChild<Widget*>(ObjectName(property));
}

void SetChecked(QWidget& form, const StoredProperty& property, bool checked)
{
    if (property.Control != StoredControlKind::RadioButton) {
        if (auto* box = Control<QAbstractButton>(form, property))
            box->setChecked(checked);
        return;
    }
    // The button only leads to its parent column, which works from its present selection; a button
    // outside such a column is skipped.
    const auto* radio = Control<QRadioButton>(form, property);
    if (auto* column = radio == nullptr ? nullptr : qobject_cast<ArrangementButtons*>(radio->parentWidget()))
        column->Select(RestoredSelection(column->Selected(), property.Arrangement, checked));
}

void SetPage(QTabWidget& tabs, const std::string& name)
{
    // Matching by object name lets pages be reordered; an unknown name keeps the current page.
    for (int i = 0; i < tabs.count(); ++i)
        if (tabs.widget(i)->objectName() == QString::fromStdString(name))
            tabs.setCurrentIndex(i);
}

void SetItem(QComboBox& list, int index)
{
    // -1 is let through because it clears the selection; with 3 items, 2 is the last index taken
    // and 3 is ignored.
    if (index >= -1 && index < list.count())
        list.setCurrentIndex(index);
}

}  // namespace

void ApplyStoredValue(QWidget& form, const StoredProperty& property, const StoredValue& value)
{
    if (const bool* checked = std::get_if<bool>(&value)) {
        SetChecked(form, property, *checked);
    } else if (const double* number = std::get_if<double>(&value)) {
        if (auto* field = Control<NumericField>(form, property))
            field->SetValue(*number);
    } else if (const int* index = std::get_if<int>(&value)) {
        if (auto* list = Control<QComboBox>(form, property))
            SetItem(*list, *index);
    } else if (const auto* page = std::get_if<TabName>(&value)) {
        if (auto* tabs = Control<QTabWidget>(form, property))
            SetPage(*tabs, page->Name);
    } else if (auto* memo = Control<QPlainTextEdit>(form, property)) {
        memo->setPlainText(QString::fromStdString(std::get<ListTextValue>(value).Text));
    }
}

// The control must exist with the type its kind calls for, since the lookup's result is
// dereferenced directly.
StoredValue StoredValueOf(const QWidget& form, const StoredProperty& property)
{
    switch (property.Kind) {
    case PropertyKind::Truth:
        return Control<QAbstractButton>(form, property)->isChecked();
    case PropertyKind::Number:
        return Control<NumericField>(form, property)->Value();
    case PropertyKind::Integer:
        return Control<QComboBox>(form, property)->currentIndex();
    case PropertyKind::TabPage: {
        const QWidget* page = Control<QTabWidget>(form, property)->currentWidget();
        // A tab widget without pages has no current one.
        return TabName{page == nullptr ? "(null)" : page->objectName().toStdString()};
    }
    default:
        return ListTextValue{MemoText(*Control<QPlainTextEdit>(form, property)).toStdString()};
    }
}

}  // namespace zarvell
