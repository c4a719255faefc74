/*
 * Builds, without showing it, a box that presents an address as copyable text.
 */
#include "app/desktop/unopened_address_box.h"

#include <QUrl>

namespace zarvell {

std::unique_ptr<QMessageBox> MakeUnopenedAddressBox(QWidget* parent, const QUrl& url)
{
    auto box = std::make_unique<QMessageBox>(
        QMessageBox::Information, QStringLiteral("Zarvell"),
        QStringLiteral("The desktop could not open this address:\n\n%1\n\nCopy it to open it yourself.").arg(url.toString()),
        QMessageBox::Ok, parent);
    // The default format guesses at rich text, so markup characters in the address could be
    // interpreted instead of shown.
    box->setTextFormat(Qt::PlainText);
    box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    return box;
}

}  // namespace zarvell
