#include "app/fields/numeric_field.h"

#include <algorithm>
#include <string>

#include <QApplication>
#include <QKeyEvent>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolButton>

#include "app/fields/numeric_field_validator.h"
#include "app/fields/pocket_calculator.h"
#include "app/fields/refusal_hint.h"

namespace zarvell {
namespace {

// Shift, Ctrl and the like only change the next key, so a note about the last one stays.
bool IsModifierKey(int key)
{
    return key >= Qt::Key_Shift && key <= Qt::Key_ScrollLock;
}

}  // namespace

NumericField::NumericField(const QString& name, const NumericFieldKind& kind, double initial, const NumberSeparators& separators,
                   QWidget* parent)
    : QLineEdit(parent), kind_(kind), separators_(separators), dropDownButton_(new QToolButton(this)),
      refusalHint_(new RefusalHint(this))
{
    setObjectName(name);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setAcceptDrops(false);
    setValidator(new NumericFieldValidator([this](const QString& text) { return AcceptsText(text); }, this));

    dropDownButton_->setObjectName(name + QStringLiteral("_Calculator"));
    dropDownButton_->setArrowType(Qt::DownArrow);
    dropDownButton_->setAutoRaise(true);
    dropDownButton_->setFocusPolicy(Qt::NoFocus);
    dropDownButton_->setCursor(Qt::ArrowCursor);
    dropDownButton_->setToolTip(tr("Calculator"));
    connect(dropDownButton_, &QToolButton::clicked, this, &NumericField::ShowPocketCalculator);

    SetValue(initial);
}

double NumericField::Value() const
{
    if (!editing_)
        return value_;
    const std::string typed = text().toStdString();
    return kind_.Resistance ? ReadResistanceFieldText(typed, kind_.Field, separators_.Decimal)
                            : ReadFieldText(typed, kind_.Field, separators_.Decimal);
}

void NumericField::SetValue(double value)
{
    value_ = HeldValue(value, kind_.Field);
    ShowText(editing_ ? EditText(value_, kind_.Field.Decimals, separators_)
                      : DisplayText(value_, kind_.DisplayDecimals, separators_));
}

PocketCalculator* NumericField::OpenCalculator() const
{
    return calculator_;
}

void NumericField::ShowPocketCalculator()
{
    if (calculator_)
        return;
    calculator_ = new PocketCalculator(Value(), separators_, this);
    connect(calculator_, &PocketCalculator::ResultChosen, this, &NumericField::SetValue);
    calculator_->PopUpBelow(this);
}

QString NumericField::ShownRefusal() const
{
    return refusalHint_->isVisible() ? refusalHint_->text() : QString();
}

QSize NumericField::sizeHint() const
{
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QFontMetrics metrics(font());
    // Eight digits and the separators the display adds to them.
    const int textWidth = metrics.horizontalAdvance(QString(FieldMaxLength + 3, QLatin1Char('0')));
    const QSize contents(textWidth + DropDownWidth() + 4, QLineEdit::sizeHint().height());
    return style()->sizeFromContents(QStyle::CT_LineEdit, &option, contents, this);
}

QSize NumericField::minimumSizeHint() const
{
    return {sizeHint().width() * 2 / 3, QLineEdit::minimumSizeHint().height()};
}

void NumericField::keyPressEvent(QKeyEvent* event)
{
    if (!IsModifierKey(event->key()))
        refusalHint_->hide();
    if (event->key() == Qt::Key_Escape && editing_) {
        ShowText(EditText(value_, kind_.Field.Decimals, separators_));
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_F4 || (event->key() == Qt::Key_Down && event->modifiers() & Qt::AltModifier)) {
        ShowPocketCalculator();
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        TakeTypedValue();
        QLineEdit::keyPressEvent(event);
        return;
    }
    BeginEdit();
    if (kind_.Resistance && event->text() == QStringLiteral("m")) {
        RefuseKey(tr("m is not a resistance multiplier: use k, M or R"));
        event->accept();
        return;
    }
    if (TypesDecimalSeparator(event->text())) {
        insert(QString::fromStdString(separators_.Decimal));
        event->accept();
        return;
    }
    if (TypesThousandsSeparator(event->text())) {
        RefuseKey(RefusalHint::TextFor(TypingFault::OtherSeparator, kind_.Field,
                                       QString::fromStdString(separators_.Decimal)));
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void NumericField::focusInEvent(QFocusEvent* event)
{
    BeginEdit();
    QLineEdit::focusInEvent(event);
}

// A popup (a context menu, the pocket calculator) hands the focus back when it closes, so
// the edit goes on underneath it.
void NumericField::focusOutEvent(QFocusEvent* event)
{
    refusalHint_->hide();
    QLineEdit::focusOutEvent(event);
    if (event->reason() != Qt::PopupFocusReason)
        EndEdit();
}

void NumericField::resizeEvent(QResizeEvent* event)
{
    QLineEdit::resizeEvent(event);
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    const int width = DropDownWidth();
    dropDownButton_->setGeometry(this->width() - frame - width, frame, width, height() - 2 * frame);
    setTextMargins(0, 0, width, 0);
}

void NumericField::BeginEdit()
{
    if (editing_)
        return;
    editing_ = true;
    ShowText(EditText(value_, kind_.Field.Decimals, separators_));
}

// Enter takes what was typed as the field's number, and shows it as the plain number
// while the edit goes on.
void NumericField::TakeTypedValue()
{
    if (!editing_)
        return;
    value_ = Value();
    ShowText(EditText(value_, kind_.Field.Decimals, separators_));
}

void NumericField::EndEdit()
{
    if (!editing_)
        return;
    value_ = Value();
    editing_ = false;
    ShowText(DisplayText(value_, kind_.DisplayDecimals, separators_));
}

void NumericField::ShowText(const QString& text)
{
    lengthAllowance_ = std::max<qsizetype>(FieldMaxLength, text.size());
    setText(text);
}

// Called for every change the user makes while editing; the display text is never typed
// into, since any key first turns it back into the plain number.
bool NumericField::AcceptsText(const QString& text)
{
    if (!editing_)
        return true;
    const QString decimal = QString::fromStdString(separators_.Decimal);
    TypingFault fault = kind_.Resistance ? ResistanceTypingFaultOf(text, kind_.Field, decimal)
                                         : TypingFaultOf(text, kind_.Field, decimal);
    if (fault == TypingFault::None && text.size() > lengthAllowance_)
        fault = TypingFault::TooLong;
    if (fault != TypingFault::None)
        RefuseKey(RefusalHint::TextFor(fault, kind_.Field, decimal));
    return fault == TypingFault::None;
}

// Either key types the locale's decimal separator, except the one that is the locale's
// thousands separator.
bool NumericField::TypesDecimalSeparator(const QString& keyText) const
{
    const bool pointOrComma = keyText == QStringLiteral(".") || keyText == QStringLiteral(",");
    return pointOrComma && keyText.toStdString() != separators_.Thousands;
}

// The key the user meant as a decimal separator groups thousands here; a word at the
// cursor says which key to use instead.
bool NumericField::TypesThousandsSeparator(const QString& keyText) const
{
    const bool pointOrComma = keyText == QStringLiteral(".") || keyText == QStringLiteral(",");
    return pointOrComma && keyText.toStdString() == separators_.Thousands;
}

void NumericField::RefuseKey(const QString& why)
{
    QApplication::beep();
    Q_EMIT KeystrokeRefused();
    refusalHint_->ShowAt(mapToGlobal(cursorRect().bottomLeft()), why);
}

int NumericField::DropDownWidth() const
{
    return QFontMetrics(font()).height();
}

}  // namespace zarvell
