#pragma once

#include <QLineEdit>
#include <QPointer>

#include "app/fields/field_text.h"

class QToolButton;

namespace zarvell {

class PocketCalculator;
class RefusalHint;

// A numeric field: it holds one number, shows it with thousands separators while it does
// not have the focus and as the plain number while it is edited. Typing is held to the
// field's decimals, to eight characters and, in a 0..100 field, to positive numbers;
// "." and "," type the decimal separator (where one of them groups thousands it is refused)
// and Escape puts back the last value. Every refused key says why in a note at the cursor,
// which stays until the next key or until the focus moves. A small
// button at its right end drops down a pocket calculator whose result goes into the field.
// A resistance field also takes shorthand ("4k7", "2M2", "0R1", but no "m"), turned into
// the plain number when the edit ends. Enter takes what was typed as the field's number
// and goes on to the field's parents, where it runs the tab's Calculate.
class NumericField : public QLineEdit {
    Q_OBJECT

public:
    NumericField(const QString& name, const NumericFieldKind& kind, double initial, const NumberSeparators& separators,
             QWidget* parent = nullptr);

    // The number in the field: rounded to its decimals and brought into its range; an empty
    // field, or text that is not yet a number, reads as 0.
    [[nodiscard]] double Value() const;
    void SetValue(double value);

    [[nodiscard]] const NumericFieldKind& Kind() const { return kind_; }
    [[nodiscard]] QToolButton* DropDownButton() const { return dropDownButton_; }
    // The calculator dropped down from this field, while it is open.
    [[nodiscard]] PocketCalculator* OpenCalculator() const;

    void ShowPocketCalculator();

    // Why the last key was refused, while the note saying so shows; empty otherwise.
    [[nodiscard]] QString ShownRefusal() const;

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

Q_SIGNALS:
    void KeystrokeRefused();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void BeginEdit();
    void EndEdit();
    void TakeTypedValue();
    void ShowText(const QString& text);
    [[nodiscard]] bool AcceptsText(const QString& text);
    [[nodiscard]] bool TypesDecimalSeparator(const QString& keyText) const;
    [[nodiscard]] bool TypesThousandsSeparator(const QString& keyText) const;
    // Beeps, tells KeystrokeRefused and shows why at the cursor.
    void RefuseKey(const QString& why);
    [[nodiscard]] int DropDownWidth() const;

    NumericFieldKind kind_;
    NumberSeparators separators_;
    double value_ = 0.0;
    bool editing_ = false;
    // A number the program put in may be longer than what can be typed; its text stays
    // editable without being cut.
    qsizetype lengthAllowance_ = FieldMaxLength;
    QToolButton* dropDownButton_;
    QPointer<PocketCalculator> calculator_;
    RefusalHint* refusalHint_;
};

}  // namespace zarvell
