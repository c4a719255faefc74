/*
 * Adds the full stop and leaves showing the message to the platform object; MakeErrorBox only
 * builds the box, so its caller must run it.
 */
#include "app/desktop/error_box.h"

#include <string>

#include "library/zarvell_error.h"

namespace zarvell {

void ShowErrorBox(PlatformServices& platform, QWidget* parent, std::string_view message)
{
    platform.ShowError(parent, QString::fromStdString(WithFullStop(std::string(message))));
}

std::unique_ptr<QMessageBox> MakeErrorBox(QWidget* parent, const QString& text)
{
    return std::make_unique<QMessageBox>(QMessageBox::Critical, QStringLiteral("Zarvell"), text, QMessageBox::Ok,
                                         parent);
}

}  // namespace zarvell
