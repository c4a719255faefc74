#pragma once

#include <memory>
#include <string_view>

#include <QMessageBox>

#include "app/desktop/platform.h"

namespace zarvell {

// The one way a handler's failure reaches the user: the message, ended by a full stop
// where its last character calls for one, in the error box. The program then goes on.
void ShowErrorBox(PlatformServices& platform, QWidget* parent, std::string_view message);

// The error box itself: an error icon, the program's name as title, the text and OK.
[[nodiscard]] std::unique_ptr<QMessageBox> MakeErrorBox(QWidget* parent, const QString& text);

}  // namespace zarvell
