#pragma once

#include <memory>

#include <QMessageBox>

class QUrl;

namespace zarvell {

// Said when the desktop has nothing to open an address with (no browser, no mail
// program): the address stands in the box as text to select and copy, to open elsewhere.
[[nodiscard]] std::unique_ptr<QMessageBox> MakeUnopenedAddressBox(QWidget* parent, const QUrl& url);

}  // namespace zarvell
