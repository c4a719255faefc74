#pragma once

#include <QMessageBox>

#include "app/desktop/platform.h"

class QPushButton;

namespace zarvell {

// "This file exists. Do you want to overwrite it?" with No, OK and Cancel in that order,
// OK the default and Cancel the answer to Escape or the close box. Only OK goes on.
class OverwriteQuestion {
public:
    explicit OverwriteQuestion(QWidget* parent);

    [[nodiscard]] QMessageBox& Box() { return box_; }
    [[nodiscard]] QPushButton* NoButton() const { return no_; }
    [[nodiscard]] QPushButton* OkButton() const { return ok_; }
    [[nodiscard]] QPushButton* CancelButton() const { return cancel_; }

    // The button the user ended the box with; Cancel when it was closed another way.
    [[nodiscard]] OverwriteAnswer Answer() const;

private:
    QMessageBox box_;
    QPushButton* no_;
    QPushButton* ok_;
    QPushButton* cancel_;
};

}  // namespace zarvell
