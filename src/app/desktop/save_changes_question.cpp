/*
 * Asks whether to keep unsaved changes and turns the button that ended the box into the caller's
 * answer.
 */
#include "app/desktop/save_changes_question.h"

namespace zarvell {

SaveChangesQuestion::SaveChangesQuestion(QWidget* parent)
    : box_(QMessageBox::Question, QStringLiteral("Zarvell"), QStringLiteral("Save the changes to the list first?"),
           QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent)
{
    box_.setDefaultButton(QMessageBox::Save);
    box_.setEscapeButton(QMessageBox::Cancel);
}

SaveChangesAnswer SaveChangesQuestion::Answer() const
{
    // clickedButton() is null until a button ends the box; standardButton() then yields NoButton,
    // which falls to Cancel with the rest.
    switch (box_.standardButton(box_.clickedButton())) {
    case QMessageBox::Save:
        return SaveChangesAnswer::Save;
    case QMessageBox::Discard:
        return SaveChangesAnswer::Discard;
    default:
        return SaveChangesAnswer::Cancel;
    }
}

}  // namespace zarvell
