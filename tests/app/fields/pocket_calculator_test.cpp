/*
 * Tests a calculator at two levels: PocketArithmetic pressed key by key without any widget, and
 * the drop-down popup of a NumericField worked by mouse and keyboard. The arithmetic tables write
 * key presses as a string, turn each character into a CalcKey and compare the display or the
 * waiting operation once the last key is in. The widget tests go through CalculatorHost, whose
 * constructor shows a window and opens the popup before a test can press anything. Buttons are
 * found by object name, and results are read from the field after the popup has closed.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/fields/numeric_field.h"
#include "app/fields/pocket_arithmetic.h"
#include "app/fields/pocket_calculator.h"
#include "support/row_names.h"
#include "window_fixture.h"

namespace zarvell::testing {
namespace {

// Keys written as characters: digits, ".", "+", "-", "*", "/", "=", "C" for clear and
// "<" for backspace.
CalcKey KeyOf(char c)
{
    switch (c) {
    case '.':
        return CalcKey::Point;
    case '+':
        return CalcKey::Add;
    case '-':
        return CalcKey::Subtract;
    case '*':
        return CalcKey::Multiply;
    case '/':
        return CalcKey::Divide;
    case '=':
        return CalcKey::Equals;
    case 'C':
        return CalcKey::Clear;
    case '<':
        return CalcKey::Backspace;
    default:
        // Whatever is not listed above must be a digit: '7' - '0' is 7, which is added to Digit0,
        // so the digit enumerators have to be consecutive and ascending. A stray character in a
        // table, such as a space, is not rejected but cast to a value outside the digits.
        return static_cast<CalcKey>(static_cast<int>(CalcKey::Digit0) + (c - '0'));
    }
}

// One row: the value the arithmetic starts on, the keys in KeyOf's notation and the exact text
// expected after the last key. An empty key string checks the starting state itself.
struct ArithmeticCase {
    const char* Name;
    double Start;
    const char* Keys;
    const char* Display;
};

class PocketArithmeticShows : public ::testing::TestWithParam<ArithmeticCase> {};

TEST_P(PocketArithmeticShows, ShowsWhatAPocketCalculatorShows)
{
    PocketArithmetic arithmetic(GetParam().Start);
    for (const char* key = GetParam().Keys; *key; ++key)
        arithmetic.Press(KeyOf(*key));
    EXPECT_EQ(arithmetic.Display(), GetParam().Display);
    // Shown must hold a number for each display except "Error". The std::string is needed because
    // comparing two const char* with != would compare addresses, not text.
    EXPECT_EQ(arithmetic.Shown().has_value(), std::string(GetParam().Display) != "Error");
}

// Operators have no precedence: in "2+3*4=" the * first completes 2+3, so 5 is shown and 5*4 gives
// 20, not 14. The overflow row multiplies 1e300 by 1e9, and 1e309 is beyond the largest double of
// about 1.8e308. In the sixteen-digit row the final 6 is dropped and the first fifteen digits
// stay.
INSTANTIATE_TEST_SUITE_P(
    Table, PocketArithmeticShows,
    ::testing::Values(ArithmeticCase{"it starts on the field's value", 1000, "", "1000"},
                      ArithmeticCase{"a digit replaces the starting value", 1000, "5", "5"},
                      ArithmeticCase{"an operator works on the starting value", 1000, "*2=", "2000"},
                      ArithmeticCase{"operations run left to right", 0, "2+3*4=", "20"},
                      ArithmeticCase{"an operator shows the running result", 0, "2+3*", "5"},
                      ArithmeticCase{"a second point is ignored", 0, "1.2.3", "1.23"},
                      ArithmeticCase{"a leading point gets a zero", 0, ".5", "0.5"},
                      ArithmeticCase{"backspace removes the last digit", 0, "123<", "12"},
                      ArithmeticCase{"subtraction goes below zero", 0, "3-5=", "-2"},
                      ArithmeticCase{"equals alone keeps the entry", 0, "42=", "42"},
                      ArithmeticCase{"a second operator replaces the first", 0, "6+*2=", "12"},
                      ArithmeticCase{"a third shows fifteen digits", 0, "1/3=", "0.333333333333333"},
                      ArithmeticCase{"an entry takes fifteen digits", 0, "1234567890123456", "123456789012345"},
                      ArithmeticCase{"division by zero is an error", 0, "5/0=", "Error"},
                      ArithmeticCase{"zero by zero is an error", 0, "0/0=", "Error"},
                      ArithmeticCase{"an error ignores digits", 0, "5/0=7", "Error"},
                      ArithmeticCase{"clear ends an error", 0, "5/0=C7", "7"},
                      ArithmeticCase{"clear starts from zero", 1000, "C", "0"},
                      ArithmeticCase{"an overflow is an error", 1e300, "*1000000000=", "Error"}),
    ByRowName());

struct PendingCase {
    const char* Name;
    const char* Keys;
    std::optional<double> Operand;  // nothing: no operation waits
    // Compared only when an operation waits, so the None in rows without an operand is never
    // checked.
    PocketArithmetic::Operation Operator;
};

class PocketArithmeticPending : public ::testing::TestWithParam<PendingCase> {};

TEST_P(PocketArithmeticPending, KeepsTheOperationUntilItsSecondNumberIsDone)
{
    // Each row starts on 1000, which is why the expected operands are 1000 or derived from it.
    PocketArithmetic arithmetic(1000);
    for (const char* key = GetParam().Keys; *key; ++key)
        arithmetic.Press(KeyOf(*key));
    const auto pending = arithmetic.Pending();
    // This has to stop the test on a mismatch: the block below dereferences the row's Operand,
    // which is undefined for an empty optional.
    ASSERT_EQ(pending.has_value(), GetParam().Operand.has_value());
    if (pending) {
        EXPECT_EQ(pending->Operand, *GetParam().Operand);
        EXPECT_EQ(pending->Operator, GetParam().Operator);
    }
}

using Operation = PocketArithmetic::Operation;

// In "+5-" the minus completes 1000+5, so the operation now waiting is a subtraction from 1005. In
// "/0+" the plus completes a division by zero, and the resulting error leaves nothing waiting, not
// even the plus itself.
INSTANTIATE_TEST_SUITE_P(
    Table, PocketArithmeticPending,
    ::testing::Values(PendingCase{"nothing waits at the start", "", std::nullopt, Operation::None},
                      PendingCase{"an operator waits on the field's value", "*", 1000, Operation::Multiply},
                      PendingCase{"the second number leaves it waiting", "*25", 1000, Operation::Multiply},
                      PendingCase{"the next operator waits on the running result", "+5-", 1005, Operation::Subtract},
                      PendingCase{"equals ends it", "*2=", std::nullopt, Operation::None},
                      PendingCase{"clear ends it", "/4C", std::nullopt, Operation::None},
                      PendingCase{"an error ends it", "/0+", std::nullopt, Operation::None}),
    ByRowName());

// A numeric field with its drop-down calculator open, in a window of its own.
class CalculatorHost {
public:
    // Leaves the popup open and visible for the test. A constructor cannot use the ASSERT macros,
    // so a step that fails here is recorded while the test carries on; later code therefore still
    // has to allow for a null Calculator().
    CalculatorHost(const NumericFieldKind& kind, double initial, const NumberSeparators& separators = {".", ","})
        : field_(new NumericField(QStringLiteral("field"), kind, initial, separators, &window_))
    {
        auto* layout = new QVBoxLayout(&window_);
        layout->addWidget(field_);
        // The stretch takes the spare height, so the field stays at the top and the lower part of
        // the window is empty. The test that clicks outside the popup relies on that space.
        layout->addStretch();
        window_.resize(300, 300);
        window_.show();
        QApplication::setActiveWindow(&window_);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window_));
        QTest::mouseClick(field_->DropDownButton(), Qt::LeftButton);
        EXPECT_TRUE(Eventually([&] { return Calculator() && Calculator()->isVisible(); }));
    }

    NumericField& Field() { return *field_; }
    QWidget& Window() { return window_; }
    [[nodiscard]] PocketCalculator* Calculator() const { return field_->OpenCalculator(); }
    [[nodiscard]] bool Closed() const
    {
        // A popup that has been destroyed and one that is merely hidden both count as closed.
        return Eventually([&] { return !Calculator() || !Calculator()->isVisible(); });
    }

    void Press(const std::vector<const char*>& keys) const
    {
        for (const char* key : keys) {
            // Looked up again before each key because a key such as keyEquals can close the popup.
            // The remaining keys are then dropped without a failure, so callers check the outcome
            // themselves.
            if (!Calculator())
                return;
            // The key must be the object name of an existing button, as findChild returns null for
            // an unknown name.
            QTest::mouseClick(Calculator()->findChild<QToolButton*>(QString::fromLatin1(key)), Qt::LeftButton);
        }
    }

private:
    // Must stay declared before field_: members are initialised in this order, and the field takes
    // the window as its parent.
    QWidget window_;
    // Owned by window_ through Qt's parent relation, so it is not deleted here.
    NumericField* field_;
};

// One row: Keys are button object names, and they end with keyEquals because the test expects the
// popup to close. Value is what the field must then hold.
struct CalculatorCase {
    const char* Name;
    NumericFieldKind Kind;
    double Initial;
    std::vector<const char*> Keys;
    double Value;
};

class DropDownCalculator : public ::testing::TestWithParam<CalculatorCase> {};

TEST_P(DropDownCalculator, PutsItsResultIntoTheFieldAndCloses)
{
    const CalculatorCase& row = GetParam();
    CalculatorHost host(row.Kind, row.Initial);
    host.Press(row.Keys);
    EXPECT_TRUE(host.Closed());
    // An exact comparison, so an unrounded third would fail against 0.33.
    EXPECT_EQ(host.Field().Value(), row.Value);
}

// The field's kind shapes the result: 1/3 arrives as 0.33 in a PlainEdit field and as 0.333333 in
// a RatioEdit field, and 200 entered into a FixedTolEdit field reads back as 100. In the backspace
// row 12 becomes 1, then the point and the 5 make 1.5.
INSTANTIATE_TEST_SUITE_P(
    Table, DropDownCalculator,
    ::testing::Values(
        CalculatorCase{"12 + 3 gives 15", PlainEdit, 1000, {"key1", "key2", "keyAdd", "key3", "keyEquals"}, 15},
        CalculatorCase{"the field's value is the first operand", PlainEdit, 1000, {"keyMultiply", "key2", "keyEquals"},
                        2000},
        CalculatorCase{"a third is rounded to two decimals", PlainEdit, 0, {"key1", "keyDivide", "key3", "keyEquals"},
                        0.33},
        CalculatorCase{"a ratio field keeps six decimals", RatioEdit, 0, {"key1", "keyDivide", "key3", "keyEquals"},
                        0.333333},
        CalculatorCase{"a tolerance above 100 reads as 100", FixedTolEdit, 1, {"key2", "key0", "key0", "keyEquals"},
                        100},
        CalculatorCase{"backspace and point", PlainEdit, 0, {"key1", "key2", "keyBackspace", "keyPoint", "key5",
                                                              "keyEquals"},
                        1.5},
        CalculatorCase{"subtraction can end below zero", PlainEdit, 10, {"keySubtract", "key2", "key5", "keyEquals"},
                        -15}),
    ByRowName());

TEST(DropDownCalculatorKeys, TypedKeysWorkLikeTheButtons)
{
    CalculatorHost host(PlainEdit, 0);
    QTest::keyClicks(host.Calculator(), "12+3");
    // Return does the work of the equals button: it completes 12+3 and closes the popup.
    QTest::keyClick(host.Calculator(), Qt::Key_Return);
    EXPECT_TRUE(host.Closed());
    EXPECT_EQ(host.Field().Value(), 15.0);
}

TEST(DropDownCalculatorKeys, EscapeClosesItWithoutChange)
{
    CalculatorHost host(PlainEdit, 1000);
    // Enters a 5 first, so that a wrongly accepted entry would show up as 5 instead of 1000.
    host.Press({"key5"});
    QTest::keyClick(host.Calculator(), Qt::Key_Escape);
    EXPECT_TRUE(host.Closed());
    EXPECT_EQ(host.Field().Value(), 1000.0);
}

// The click lands at (5, 295) in a window 300 pixels high, in the empty strip near the bottom left
// corner and away from the field.
TEST(DropDownCalculatorKeys, AClickOutsideClosesItWithoutChange)
{
    CalculatorHost host(PlainEdit, 1000);
    host.Press({"key5"});
    // Through the window system, as a real click arrives, so the open popup sees it.
    QTest::mouseClick(host.Window().windowHandle(), Qt::LeftButton, {}, QPoint(5, 295));
    EXPECT_TRUE(host.Closed());
    EXPECT_EQ(host.Field().Value(), 1000.0);
}

TEST(DropDownCalculatorKeys, DivisionByZeroShowsErrorAndChangesNothing)
{
    CalculatorHost host(PlainEdit, 1000);
    host.Press({"key5", "keyDivide", "key0", "keyEquals"});
    // Unlike a valid result, an error keeps the popup open. The pointer is asserted first because
    // the next lines dereference it.
    ASSERT_NE(host.Calculator(), nullptr);
    EXPECT_TRUE(host.Calculator()->isVisible());
    EXPECT_EQ(host.Calculator()->DisplayText(), "Error");
    EXPECT_EQ(host.Field().Value(), 1000.0);
}

TEST(DropDownCalculatorKeys, ShowsTheLocalesDecimalSeparator)
{
    // The decimal separator comes first and the thousands separator second, so 2.5 reads "2,5".
    CalculatorHost host(PlainEdit, 2.5, {",", "."});
    EXPECT_EQ(host.Calculator()->DisplayText(), "2,5");
    EXPECT_EQ(host.Calculator()->findChild<QToolButton*>(QStringLiteral("keyPoint"))->text(), ",");
}

struct PendingLineCase {
    const char* Name;
    NumberSeparators Separators;
    double Initial;
    std::vector<const char*> Keys;
    QString Shown;
};

class PendingLine : public ::testing::TestWithParam<PendingLineCase> {};

TEST_P(PendingLine, ShowsTheWaitingOperationAboveTheEntry)
{
    const PendingLineCase& row = GetParam();
    CalculatorHost host(PlainEdit, row.Initial, row.Separators);
    host.Press(row.Keys);
    ASSERT_NE(host.Calculator(), nullptr);
    EXPECT_EQ(host.Calculator()->PendingText(), row.Shown);
    // The label is checked besides the accessor, so the two cannot drift apart unnoticed.
    EXPECT_EQ(host.Calculator()->findChild<QLabel*>(QStringLiteral("pendingOperation"))->text(), row.Shown);
}

INSTANTIATE_TEST_SUITE_P(
    Table, PendingLine,
    ::testing::Values(
        PendingLineCase{"typed number and times", {".", ","}, 0, {"key1", "key0", "key0", "key0", "keyMultiply"},
                        QStringLiteral("1,000 \u00d7")},
        PendingLineCase{"the next entry leaves it", {".", ","}, 0, {"key1", "key0", "key0", "key0", "keyMultiply", "key2"},
                        QStringLiteral("1,000 \u00d7")},
        PendingLineCase{"the locale's separators", {",", "."}, 1234.5, {"keySubtract"}, QStringLiteral("1.234,5 \u2212")},
        PendingLineCase{"a running result", {".", ","}, 0, {"key2", "keyAdd", "key3", "keyDivide"},
                        QStringLiteral("5 \u00f7")},
        PendingLineCase{"nothing before an operator", {".", ","}, 1000, {"key5"}, QString()},
        PendingLineCase{"clear empties it", {".", ","}, 1000, {"keyAdd", "key5", "keyClear"}, QString()},
        PendingLineCase{"an error empties it", {".", ","}, 1000, {"keyDivide", "key0", "keyEquals"}, QString()}),
    ByRowName());

TEST(DropDownCalculatorKeys, ADisabledFieldCannotOpenIt)
{
    QWidget window;
    auto* field = new NumericField(QStringLiteral("field"), PlainEdit, 1, {".", ","}, &window);
    window.show();
    field->setEnabled(false);
    // Checking the button is enough, since Qt passes no mouse clicks to a disabled widget.
    EXPECT_FALSE(field->DropDownButton()->isEnabled());
}

}  // namespace
}  // namespace zarvell::testing
