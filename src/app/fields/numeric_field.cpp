/*
 * A line edit that holds its number apart from the text showing it. Focus or a key starts an edit
 * and swaps the grouped display text for the plain number; losing focus to anything but a popup
 * reads the text back and restores the display form. The validator asks AcceptsText about changes,
 * and a refusal beeps, shows a hint and leaves a mark, while an accepted change reaches EditTaken,
 * which sets retyped_. ShowText clears that flag, so text the user has not changed never replaces
 * the more exact value_.
 */
#include "app/fields/numeric_field.h"

#include <algorithm>
#include <string>

#include <QApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolButton>
#include <QToolTip>

#include "app/fields/numeric_field_validator.h"
#include "app/fields/pocket_calculator.h"
#include "app/fields/refusal_hint.h"
#include "app/fields/typed_text_mark.h"
#include "library/number_text.h"
#include "library/resistance_text.h"

namespace zarvell {
namespace {

// Both conventions' decimal keys: a field takes either as its own decimal separator.
bool IsDecimalKey(const QString& keyText)
{
    return keyText == QStringLiteral(".") || keyText == QStringLiteral(",");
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
    // Taking focus on a click would end the edit before the calculator opens.
    dropDownButton_->setFocusPolicy(Qt::NoFocus);
    dropDownButton_->setCursor(Qt::ArrowCursor);
    dropDownButton_->setToolTip(tr("Calculator"));
    connect(dropDownButton_, &QToolButton::clicked, this, &NumericField::ShowPocketCalculator);
    // textEdited reports the user's changes but not setText, so ShowText does not set retyped_
    // through it.
    connect(this, &QLineEdit::textEdited, this, &NumericField::EditTaken);

    SetValue(initial);
}

// Reads the text afresh while a retyped edit is open, so callers get the number in the field
// without waiting for the edit to end. Otherwise value_ is returned, which may have more digits
// than are shown.
double NumericField::Value() const
{
    if (!editing_ || !retyped_)
        return value_;
    const std::string typed = text().toStdString();
    return kind_.Resistance ? ReadResistanceFieldText(typed, kind_.Field, separators_.Decimal)
                            : ReadFieldText(typed, kind_.Field, separators_.Decimal);
}

// Replaces the number even in the middle of an edit: typed text not yet taken is dropped, and the
// edit goes on from the new number.
void NumericField::SetValue(double value)
{
    refusalHint_->hide();
    Unmark();
    value_ = HeldValue(value, kind_.Field);
    ShowText(editing_ ? HeldEditText() : HeldDisplayText());
}

PocketCalculator* NumericField::OpenCalculator() const
{
    return calculator_;
}

void NumericField::ShowPocketCalculator()
{
    if (calculator_)
        return;
    // The calculator starts from Value(), so a number still being typed is carried into it.
    calculator_ = new PocketCalculator(Value(), separators_, this);
    connect(calculator_, &PocketCalculator::ResultChosen, this, &NumericField::SetValue);
    calculator_->PopUpBelow(this);
}

QString NumericField::ShownRefusal() const
{
    return refusalHint_->isVisible() ? refusalHint_->text() : QString();
}

QString NumericField::ShownToolTip() const
{
    if (typedTextNote_.isEmpty() || toolTip().isEmpty())
        return typedTextNote_ + toolTip();
    return typedTextNote_ + QLatin1Char('\n') + toolTip();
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
    // Accepting Escape keeps it from also closing a surrounding dialog. Outside an edit the key is
    // not taken here.
    if (event->key() == Qt::Key_Escape && editing_) {
        PutBackValue();
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_F4 || (event->key() == Qt::Key_Down && event->modifiers() & Qt::AltModifier)) {
        ShowPocketCalculator();
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // The number is taken before QLineEdit handles the key, so slots on returnPressed find it
        // held and shown in plain form.
        TakeTypedValue();
        QLineEdit::keyPressEvent(event);
        return;
    }
    BeginEdit();
    // The resistance rules would refuse "m" as well, but only as a wrong letter; catching it first
    // lets the hint name the right ones.
    if (kind_.Resistance && event->text() == QStringLiteral("m")) {
        RefuseKey(tr("m is not a resistance multiplier: use k, M or R"));
        event->accept();
        return;
    }
    // The text's rules refuse a second separator, or one in a whole number, with the reason.
    if (IsDecimalKey(event->text())) {
        // Either key enters the field's own separator, so "." gives "," where the locale uses a
        // comma. insert() replaces a selection and is validated like a typed character.
        insert(QString::fromStdString(separators_.Decimal));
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
    // QLineEdit may emit editingFinished here, before EndEdit has run; a slot calling Value()
    // still gets the typed number, as the edit is open.
    QLineEdit::focusOutEvent(event);
    if (event->reason() != Qt::PopupFocusReason)
        EndEdit();
}

void NumericField::resizeEvent(QResizeEvent* event)
{
    QLineEdit::resizeEvent(event);
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    const int width = DropDownWidth();
    // The button sits inside the frame at the right edge, and the text margin of the same width
    // keeps the digits from running under it.
    dropDownButton_->setGeometry(this->width() - frame - width, frame, width, height() - 2 * frame);
    setTextMargins(0, 0, width, 0);
}

void NumericField::paintEvent(QPaintEvent* event)
{
    // The mark goes on after the base class has painted, or the field's background would cover it.
    QLineEdit::paintEvent(event);
    if (typedTextNote_.isEmpty())
        return;
    QPainter painter(this);
    PaintTypedTextMark(painter, rect());
}

bool NumericField::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip || typedTextNote_.isEmpty())
        return QLineEdit::event(event);
    QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), ShownToolTip(), this);
    return true;
}

void NumericField::BeginEdit()
{
    // Focus and later keys come through here repeatedly; without this test each key would replace
    // the typed text with the held number.
    if (editing_)
        return;
    editing_ = true;
    ShowText(HeldEditText());
}

// Enter takes what was typed as the field's number, and shows it as the plain number
// while the edit goes on.
void NumericField::TakeTypedValue()
{
    if (!editing_)
        return;
    HoldTypedValue();
    ShowText(HeldEditText());
}

void NumericField::EndEdit()
{
    if (!editing_)
        return;
    // Has to come before editing_ is cleared, since Value() reads the text only during an edit.
    // The flag in turn is cleared before the display text goes in, because AcceptsText would
    // refuse its thousands separators.
    HoldTypedValue();
    editing_ = false;
    ShowText(HeldDisplayText());
}

// Returns to the last number held, which after Enter is the one Enter took, not the one the edit
// began with.
void NumericField::PutBackValue()
{
    refusalHint_->hide();
    Unmark();
    ShowText(HeldEditText());
}

// Text shown and not retyped keeps the number it shows with all its digits.
void NumericField::HoldTypedValue()
{
    if (!retyped_)
        return;
    const QString typedText = text();
    const std::string typed = typedText.toStdString();
    const auto number = kind_.Resistance ? ParseResistance(typed, separators_.Decimal)
                                         : ParseNumber(typed, separators_.Decimal);
    // Value() still reads the text here because retyped_ stays set until the caller's ShowText.
    // The number as parsed above is kept apart, so the note can compare what was typed with what
    // the field holds.
    value_ = Value();
    // Text that does not parse gets no note, though value_ has already taken the field reader's
    // result for it.
    if (!number)
        return;
    if (const QString note = HeldNumberNote(typedText, *number, value_, kind_, separators_); !note.isEmpty())
        Mark(note);
}

QString NumericField::HeldEditText() const
{
    return EditText(value_, ShownDecimals(value_, kind_, kind_.Field.Decimals), separators_);
}

QString NumericField::HeldDisplayText() const
{
    return DisplayText(value_, ShownDecimals(value_, kind_, kind_.DisplayDecimals), separators_);
}

void NumericField::ShowText(const QString& text)
{
    // A held number may need more than the typing limit. Text of 11 characters raises the
    // allowance to 11, so it can be shown and edited down; shorter text leaves it at 8. This must
    // be set before setText, which consults the validator too.
    lengthAllowance_ = std::max<qsizetype>(FieldMaxLength, text.size());
    setText(text);
    lastText_ = text;
    retyped_ = false;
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
    // Length is judged last, so a wrong character in an overlong text is reported as that
    // character.
    if (fault == TypingFault::None && text.size() > lengthAllowance_)
        fault = TypingFault::TooLong;
    if (fault != TypingFault::None)
        RefuseKey(RefusalHint::TextFor(fault, kind_.Field, decimal));
    return fault == TypingFault::None;
}

void NumericField::EditTaken(const QString& text)
{
    refusalHint_->hide();
    // The mark outlives the hint: typing on hides the hint, but the mark goes only when characters
    // are removed. The comparison needs the previous text, so lastText_ is updated after it.
    if (RemovesCharacters(lastText_, text))
        Unmark();
    lastText_ = text;
    retyped_ = true;
}

void NumericField::RefuseKey(const QString& why)
{
    QApplication::beep();
    Q_EMIT KeystrokeRefused();
    refusalHint_->ShowAt(mapToGlobal(cursorRect().bottomLeft()), why);
    Mark(RefusedPartNote(why));
}

void NumericField::Mark(const QString& note)
{
    typedTextNote_ = note;
    update();
}

void NumericField::Unmark()
{
    if (typedTextNote_.isEmpty())
        return;
    typedTextNote_.clear();
    update();
}

int NumericField::DropDownWidth() const
{
    // Tied to the font's height, so the button grows with the text; sizeHint and resizeEvent both
    // rely on this one width.
    return QFontMetrics(font()).height();
}

}  // namespace zarvell
