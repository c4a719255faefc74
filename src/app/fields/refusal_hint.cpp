/*
 * Puts the reason for a refused key into words and shows it in a tooltip-styled window that leaves
 * the focus in the field. TextFor only picks the words and needs no instance; ShowAt sizes and
 * places them, and may be called again while the note is up. Hiding it is left to the owner.
 */
#include "app/fields/refusal_hint.h"

#include <algorithm>

#include <QScreen>
#include <QStyle>
#include <QToolTip>

namespace zarvell {

// Qt::ToolTip makes the label a window of its own although the field is its parent, so move()
// takes screen coordinates.
RefusalHint::RefusalHint(QWidget* field) : QLabel(field, Qt::ToolTip | Qt::BypassGraphicsProxyWidget)
{
    setObjectName(QStringLiteral("refusalHint"));
    // Taking activation from the field's window would make the field lose the focus and end the
    // edit.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setForegroundRole(QPalette::ToolTipText);
    setBackgroundRole(QPalette::ToolTipBase);
    setPalette(QToolTip::palette());
    setFont(QToolTip::font());
    setAutoFillBackground(true);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setMargin(1 + style()->pixelMetric(QStyle::PM_ToolTipLabelFrameWidth, nullptr, this));
}

QString RefusalHint::TextFor(TypingFault fault, const FieldSpec& spec, const QString& decimalSeparator)
{
    switch (fault) {
    case TypingFault::None: return {};
    case TypingFault::TooLong: return tr("At most %1 characters").arg(FieldMaxLength);
    case TypingFault::NegativeNumber: return tr("This field takes no negative numbers");
    case TypingFault::MinusNotFirst: return tr("A minus sign goes only at the start");
    case TypingFault::DecimalSeparatorInWholeNumber: return tr("Whole numbers only");
    case TypingFault::SecondDecimalSeparator: return tr("Only one decimal separator");
    case TypingFault::OtherSeparator: return tr("The decimal separator is \"%1\"").arg(decimalSeparator);
    case TypingFault::TooManyDecimals: return tr("At most %1 decimals").arg(spec.Decimals);
    case TypingFault::Exponent: return tr("No exponents: type the number in full (1000000)");
    case TypingFault::NotANumberCharacter: return tr("Not a number character");
    case TypingFault::NotAMultiplier: return tr("Not a resistance multiplier: use k, M or R");
    case TypingFault::SecondMultiplier: return tr("Only one multiplier: k, M or R");
    case TypingFault::MinusWithMultiplier: return tr("No minus sign with k, M or R");
    case TypingFault::NotAResistance: return tr("Type a resistance such as 4700, 4k7 or 4.7k");
    }
    return {};
}

void RefusalHint::ShowAt(const QPoint& globalPos, const QString& text)
{
    setText(text);
    // The size must fit the new text before width() and height() are used to place it.
    adjustSize();
    QPoint pos = globalPos;
    if (const QScreen* screen = parentWidget()->screen()) {
        const QRect area = screen->availableGeometry();
        // right() is the last pixel inside, hence the + 1: on 0 to 1919 a note 200 wide starts at
        // 1720 at most. The inner max covers a note wider than the screen, where std::clamp would
        // otherwise get an upper bound below its lower one; the note then starts at the left edge.
        pos.setX(std::clamp(pos.x(), area.left(), std::max(area.left(), area.right() + 1 - width())));
        pos.setY(std::clamp(pos.y(), area.top(), std::max(area.top(), area.bottom() + 1 - height())));
    }
    move(pos);
    show();
    // A second refusal finds the note already visible, where show() alone would not bring it to
    // the front.
    raise();
}

}  // namespace zarvell
