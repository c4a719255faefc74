#pragma once

#include <QWidget>

class QPlainTextEdit;

namespace zarvell {

// A tab that is one memo: the resistor list ("Resistors") or the values considered.
class ListPage final : public QWidget {
    Q_OBJECT

public:
    ListPage(const QString& pageName, const QString& memoName, bool readOnly, QWidget* parent = nullptr);

    [[nodiscard]] QPlainTextEdit* Memo() const { return memo_; }

private:
    QPlainTextEdit* memo_;
};

}  // namespace zarvell
