#pragma once

#include <QFrame>

#include "app/fields/pocket_arithmetic.h"
#include "library/number_format.h"

class QGridLayout;
class QLabel;

namespace zarvell {

// The calculator that drops down from a numeric field: digits, the decimal point,
// + - × ÷, =, clear and backspace, by mouse or keyboard. Above the entry it shows the
// operation waiting for its second number ("1,000 ×"). "=" (or Enter) hands the result
// to the field and closes it; Escape or a click outside closes it and changes nothing.
class PocketCalculator final : public QFrame {
    Q_OBJECT

public:
    PocketCalculator(double start, const NumberSeparators& separators, QWidget* parent);

    // Shows it under the field, right edges aligned, kept on the field's screen.
    void PopUpBelow(const QWidget* field);

    [[nodiscard]] QString DisplayText() const;
    // The pending operation with its number in the locale's format; empty when none waits.
    [[nodiscard]] QString PendingText() const;

    void Press(CalcKey key);

Q_SIGNALS:
    void ResultChosen(double value);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void AddKey(QGridLayout* grid, CalcKey key, const QString& caption, const QString& name, QRect cell);
    void ShowState();

    PocketArithmetic arithmetic_;
    NumberSeparators separators_;
    QString decimalSeparator_;
    QLabel* pending_;
    QLabel* display_;
};

}  // namespace zarvell
