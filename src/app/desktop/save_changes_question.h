#pragma once

#include <QMessageBox>

#include "app/desktop/platform.h"

namespace zarvell {

// "Save the changes to the list first?" with Save, Discard and Cancel, Save the default
// and Cancel the answer to Escape or the close box.
class SaveChangesQuestion {
public:
    explicit SaveChangesQuestion(QWidget* parent);

    [[nodiscard]] QMessageBox& Box() { return box_; }

    // The button the user ended the box with; Cancel when it was closed another way.
    [[nodiscard]] SaveChangesAnswer Answer() const;

private:
    QMessageBox box_;
};

}  // namespace zarvell
