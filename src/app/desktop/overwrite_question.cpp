#include "app/desktop/overwrite_question.h"

#include <QPushButton>

namespace zarvell {

// The three buttons share one role: a message box orders buttons of different roles by the
// platform's convention, and buttons of one role in the order they were added.
OverwriteQuestion::OverwriteQuestion(QWidget* parent)
    : box_(QMessageBox::Warning, QStringLiteral("Warning"), QStringLiteral("This file exists. Do you want to overwrite it?"),
           QMessageBox::NoButton, parent),
      no_(box_.addButton(QMessageBox::tr("&No"), QMessageBox::ActionRole)),
      ok_(box_.addButton(QMessageBox::tr("OK"), QMessageBox::ActionRole)),
      cancel_(box_.addButton(QMessageBox::tr("Cancel"), QMessageBox::ActionRole))
{
    box_.setDefaultButton(ok_);
    box_.setEscapeButton(cancel_);
}

OverwriteAnswer OverwriteQuestion::Answer() const
{
    if (box_.clickedButton() == no_)
        return OverwriteAnswer::No;
    if (box_.clickedButton() == ok_)
        return OverwriteAnswer::Ok;
    return OverwriteAnswer::Cancel;
}

}  // namespace zarvell
