#pragma once

#include <QFrame>

#include "app/pocket_arithmetic.h"

class QGridLayout;
class QLabel;

namespace zarvell {

// The calculator that drops down from a numeric field: digits, the decimal point,
// + - × ÷, =, clear and backspace, by mouse or keyboard. "=" (or Enter) hands the result
// to the field and closes it; Escape or a click outside closes it and changes nothing.
class PocketCalculator final : public QFrame {
    Q_OBJECT

public:
    PocketCalculator(double start, const QString& decimalSeparator, QWidget* parent);

    // Shows it under the field, right edges aligned, kept on the field's screen.
    void PopUpBelow(const QWidget* field);

    [[nodiscard]] QString DisplayText() const;

    void Press(CalcKey key);

Q_SIGNALS:
    void resultChosen(double value);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void AddKey(QGridLayout* grid, CalcKey key, const QString& caption, const QString& name, QRect cell);

    PocketArithmetic arithmetic_;
    QString decimalSeparator_;
    QLabel* display_;
};

}  // namespace zarvell
