#pragma once

#include <vector>

#include <QPointer>

class QPushButton;

namespace zarvell {

// The calculator tabs' Calculate buttons, disabled together while a search runs. Qt hands
// the focus of a widget being disabled to the next one in the Tab order, which would put
// a clicked button's focus into a field with its text selected, for the next key to
// overwrite. So the focused button gives the focus up for the search and takes it back
// when the buttons are enabled again, unless the user has put it somewhere meanwhile.
class CalculateButtons {
public:
    explicit CalculateButtons(std::vector<QPushButton*> buttons);

    void SetEnabled(bool enabled);

private:
    std::vector<QPushButton*> buttons_;
    QPointer<QPushButton> focusedButton_;
};

}  // namespace zarvell
