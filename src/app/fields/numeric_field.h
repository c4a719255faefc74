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
// field's decimals, to eight characters and, in a 0..100 field, to positive numbers.
// Either "." or "," types the field's decimal separator while the text has none, whichever
// of them the locale uses, so "1,5" and "1.5" both read one and a half and show the
// field's own separator; a second one is refused. Escape puts back the last value. Every
// refused key says why in a note at the cursor, which stays until the next edit that is
// taken or until the focus moves; the field is marked (a coloured frame, the reason in its
// tooltip) while its text is short of what was typed, until characters are taken out or
// the number is put back or replaced, and when it holds a number other than the one typed
// (beyond its range, or rounded to its decimals). A small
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
    // Why the field's text is not what was typed, while the field is marked; empty otherwise.
    [[nodiscard]] QString TypedTextNote() const { return typedTextNote_; }
    // The tooltip the field shows: the mark's reason first, then the field's own tooltip.
    [[nodiscard]] QString ShownToolTip() const;

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

Q_SIGNALS:
    void KeystrokeRefused();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    void BeginEdit();
    void EndEdit();
    void TakeTypedValue();
    void PutBackValue();
    // The edit's typed text becomes the field's number; the field is marked when the
    // number differs from the one the text stands for.
    void HoldTypedValue();
    void ShowText(const QString& text);
    [[nodiscard]] QString HeldEditText() const;
    [[nodiscard]] QString HeldDisplayText() const;
    [[nodiscard]] bool AcceptsText(const QString& text);
    // A user's edit was taken: the note goes, and so does the mark once characters are taken out.
    void EditTaken(const QString& text);
    // Beeps, tells KeystrokeRefused, shows why at the cursor and marks the field.
    void RefuseKey(const QString& why);
    void Mark(const QString& note);
    void Unmark();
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
    // The text as it stood after the last change, to see what an edit took out.
    QString lastText_;
    // Whether the text was edited since the field last showed its number.
    bool retyped_ = false;
    QString typedTextNote_;
};

}  // namespace zarvell
