/*
 * Switches a set of buttons on or off together and carries the keyboard focus across the disabled
 * spell.
 */
#include "app/pages/calculate_buttons.h"

#include <utility>

#include <QPushButton>

namespace zarvell {

CalculateButtons::CalculateButtons(std::vector<QPushButton*> buttons) : buttons_(std::move(buttons)) {}

void CalculateButtons::SetEnabled(bool enabled)
{
    for (QPushButton* button : buttons_) {
        // The focus has to be dropped before setEnabled(false), while hasFocus() still tells which
        // button held it.
        if (!enabled && button->hasFocus()) {
            focusedButton_ = button;
            button->clearFocus();
        }
        button->setEnabled(enabled);
    }
    if (!enabled || !focusedButton_)
        return;
    if (!focusedButton_->window()->focusWidget())
        focusedButton_->setFocus(Qt::OtherFocusReason);
    focusedButton_.clear();
}

}  // namespace zarvell
