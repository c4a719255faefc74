/*
 * Builds a popup keypad from a table and sends button clicks and keystrokes alike through Press,
 * which feeds the arithmetic and redraws both readouts. Numbers keep "." as their point inside the
 * arithmetic and take the locale's separators only on the way to the labels. "=" emits the result
 * and then closes the popup, which also deletes it, so it has to be created with new and its
 * creator must not keep a plain pointer past the close.
 */
#include "app/fields/pocket_calculator.h"

#include <optional>
#include <string>

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

namespace zarvell {
namespace {

struct KeyDef {
    CalcKey Key;
    // Null stands for the locale's decimal separator, which is known only at run time.
    const char16_t* Caption;
    const char* Name;
    QRect Cell;  // column, row, column span, row span
};

// The keypad, below the display in row 0.
const KeyDef KeyPad[] = {
    {CalcKey::Clear, u"C", "keyClear", {0, 1, 1, 1}},
    {CalcKey::Backspace, u"\u2190", "keyBackspace", {1, 1, 1, 1}},
    {CalcKey::Divide, u"\u00f7", "keyDivide", {2, 1, 1, 1}},
    {CalcKey::Multiply, u"\u00d7", "keyMultiply", {3, 1, 1, 1}},
    {CalcKey::Digit7, u"7", "key7", {0, 2, 1, 1}},
    {CalcKey::Digit8, u"8", "key8", {1, 2, 1, 1}},
    {CalcKey::Digit9, u"9", "key9", {2, 2, 1, 1}},
    {CalcKey::Subtract, u"\u2212", "keySubtract", {3, 2, 1, 1}},
    {CalcKey::Digit4, u"4", "key4", {0, 3, 1, 1}},
    {CalcKey::Digit5, u"5", "key5", {1, 3, 1, 1}},
    {CalcKey::Digit6, u"6", "key6", {2, 3, 1, 1}},
    {CalcKey::Add, u"+", "keyAdd", {3, 3, 1, 1}},
    {CalcKey::Digit1, u"1", "key1", {0, 4, 1, 1}},
    {CalcKey::Digit2, u"2", "key2", {1, 4, 1, 1}},
    {CalcKey::Digit3, u"3", "key3", {2, 4, 1, 1}},
    {CalcKey::Equals, u"=", "keyEquals", {3, 4, 1, 2}},
    {CalcKey::Digit0, u"0", "key0", {0, 5, 2, 1}},
    {CalcKey::Point, nullptr, "keyPoint", {2, 5, 1, 1}},
};

QString OperatorSign(PocketArithmetic::Operation operation)
{
    switch (operation) {
    case PocketArithmetic::Operation::Add:
        return QStringLiteral("+");
    case PocketArithmetic::Operation::Subtract:
        return QStringLiteral("\u2212");
    case PocketArithmetic::Operation::Multiply:
        return QStringLiteral("\u00d7");
    case PocketArithmetic::Operation::Divide:
        return QStringLiteral("\u00f7");
    case PocketArithmetic::Operation::None:
        break;
    }
    return {};
}

// The display's digits grouped and pointed as the locale writes numbers; a number shown
// with an exponent keeps it.
QString LocaleNumber(double x, const NumberSeparators& separators)
{
    const std::string digits = DisplayDigits(x);
    // An exponent has to be caught before decimals are counted: in "1.5e-07" the count below would
    // find five characters after the point.
    if (digits.find('e') != std::string::npos)
        return QString::fromStdString(digits).replace(QLatin1Char('.'), QString::fromStdString(separators.Decimal));
    const std::size_t point = digits.find('.');
    // The decimals follow the digits shown, so nothing is padded or cut: 1234.5 gives the format
    // "%1.1n" and 1000 gives "%1.0n".
    const std::size_t decimals = point == std::string::npos ? 0 : digits.size() - point - 1;
    return QString::fromStdString(FormatLine("%1." + std::to_string(decimals) + "n", {x}, separators));
}

std::optional<CalcKey> KeyOfCharacter(QChar c)
{
    if (c >= u'0' && c <= u'9')
        return static_cast<CalcKey>(static_cast<int>(CalcKey::Digit0) + (c.unicode() - u'0'));
    switch (c.unicode()) {
    // Either character types the point, whatever separator the locale uses.
    case u'.':
    case u',':
        return CalcKey::Point;
    case u'+':
        return CalcKey::Add;
    case u'-':
        return CalcKey::Subtract;
    case u'*':
        return CalcKey::Multiply;
    case u'/':
        return CalcKey::Divide;
    case u'=':
        return CalcKey::Equals;
    default:
        return std::nullopt;
    }
}

std::optional<CalcKey> KeyOfEvent(const QKeyEvent& event)
{
    // These keys are told by their code because their text is a control character or empty, which
    // the character lookup does not know.
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return CalcKey::Equals;
    case Qt::Key_Backspace:
        return CalcKey::Backspace;
    case Qt::Key_Delete:
        return CalcKey::Clear;
    default:
        // Everything else goes by the text it types, so the keyboard layout and the numeric pad
        // need no cases of their own. Text of any other length than one gives no key.
        return event.text().size() == 1 ? KeyOfCharacter(event.text().front()) : std::nullopt;
    }
}

}  // namespace

PocketCalculator::PocketCalculator(double start, const NumberSeparators& separators, QWidget* parent)
    : QFrame(parent, Qt::Popup),
      arithmetic_(start),
      separators_(separators),
      decimalSeparator_(QString::fromStdString(separators.Decimal)),
      pending_(new QLabel(this)),
      display_(new QLabel(this))
{
    setObjectName(QStringLiteral("PocketCalculator"));
    // Closing by any route, be it "=", Escape or a click outside, deletes the calculator; a holder
    // needs a guarded pointer such as QPointer.
    setAttribute(Qt::WA_DeleteOnClose);
    setFrameStyle(QFrame::Panel | QFrame::Raised);

    auto* grid = new QGridLayout(this);
    grid->setSpacing(2);
    grid->setContentsMargins(4, 4, 4, 4);
    display_->setObjectName(QStringLiteral("display"));
    display_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    display_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    display_->setBackgroundRole(QPalette::Base);
    display_->setAutoFillBackground(true);
    QFont displayFont = display_->font();
    displayFont.setPointSizeF(displayFont.pointSizeF() * 1.4);
    display_->setFont(displayFont);
    display_->setMinimumWidth(fontMetrics().horizontalAdvance(QString(16, QLatin1Char('0'))));
    // The pending line keeps its height when empty, so the keys do not move.
    pending_->setObjectName(QStringLiteral("pendingOperation"));
    pending_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    pending_->setForegroundRole(QPalette::PlaceholderText);
    pending_->setMinimumHeight(pending_->fontMetrics().height());
    auto* readout = new QVBoxLayout;
    readout->setSpacing(0);
    readout->addWidget(pending_);
    readout->addWidget(display_);
    grid->addLayout(readout, 0, 0, 1, 4);
    for (const KeyDef& def : KeyPad) {
        const QString caption = def.Caption ? QString::fromUtf16(def.Caption) : decimalSeparator_;
        AddKey(grid, def.Key, caption, QString::fromLatin1(def.Name), def.Cell);
    }
    // Fills both labels, so that the size worked out in PopUpBelow allows for their text.
    ShowState();
}

void PocketCalculator::PopUpBelow(const QWidget* field)
{
    // The size must be settled first, because the placing below uses width() and height() while
    // the popup is still hidden.
    adjustSize();
    const QRect screen = field->screen()->availableGeometry();
    // Lines up the right edges: under a field 100 wide, a calculator 160 wide starts 60 to the
    // left of the field.
    QPoint place = field->mapToGlobal(QPoint(field->width() - width(), field->height()));
    // With too little room below, the popup goes above the field, its bottom edge at the field's
    // top.
    if (place.y() + height() > screen.bottom())
        place.setY(field->mapToGlobal(QPoint(0, 0)).y() - height());
    // On a screen spanning 0 to 1919, a calculator 160 wide starts no further right than 1759.
    place.setX(qBound(screen.left(), place.x(), screen.right() - width()));
    move(place);
    show();
}

QString PocketCalculator::DisplayText() const
{
    return QString::fromStdString(arithmetic_.Display()).replace(QLatin1Char('.'), decimalSeparator_);
}

QString PocketCalculator::PendingText() const
{
    const auto pending = arithmetic_.Pending();
    if (!pending)
        return {};
    // The operand is the running result, not the last number typed: after 2 + 3 × the line reads
    // "5 ×".
    return LocaleNumber(pending->Operand, separators_) + QLatin1Char(' ') + OperatorSign(pending->Operator);
}

void PocketCalculator::Press(CalcKey key)
{
    arithmetic_.Press(key);
    ShowState();
    if (key != CalcKey::Equals)
        return;
    // After an error there is no number to hand over, so the popup stays open showing "Error"
    // until Clear or until it is dismissed.
    if (const auto result = arithmetic_.Shown()) {
        // Emitted before close(), so a directly connected slot still finds the calculator open.
        Q_EMIT ResultChosen(*result);
        close();
    }
}

void PocketCalculator::keyPressEvent(QKeyEvent* event)
{
    // Press may close the popup, but Qt puts off the deletion until control is back in the event
    // loop, so the event can still be accepted afterwards.
    if (const auto key = KeyOfEvent(*event)) {
        Press(*key);
        event->accept();
        return;
    }
    // Escape comes through here: Qt's own key handling closes a popup on it, and no result is
    // emitted.
    QFrame::keyPressEvent(event);
}

void PocketCalculator::ShowState()
{
    pending_->setText(PendingText());
    display_->setText(DisplayText());
}

void PocketCalculator::AddKey(QGridLayout* grid, CalcKey key, const QString& caption, const QString& name, QRect cell)
{
    auto* button = new QToolButton(this);
    button->setObjectName(name);
    button->setText(caption);
    // The buttons take no focus, so after a click the keyboard still reaches keyPressEvent of the
    // calculator rather than of a button.
    button->setFocusPolicy(Qt::NoFocus);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Keys are at least two text lines square and so grow with the font.
    const int side = fontMetrics().height() * 2;
    button->setMinimumSize(side, side);
    connect(button, &QToolButton::clicked, this, [this, key] { Press(key); });
    // The cell's x is the column and y the row, while addWidget wants the row first.
    grid->addWidget(button, cell.y(), cell.x(), cell.height(), cell.width());
}

}  // namespace zarvell
