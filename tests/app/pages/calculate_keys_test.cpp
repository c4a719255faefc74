/*
 * Checks that the keyboard starts the calculation of the tab in front, and that focus and typed
 * text survive it. A test brings the control's page forward, focuses the control, sends it a key
 * and waits for the search to end. That wait rests on the Calculate button being disabled while a
 * search runs, so the button's state tells both that the key worked and when the results are
 * complete. The parameterized suites vary the control, the key and the tab, and two of them repeat
 * the calculation by other means to compare the lines.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QApplication>
#include <QTabWidget>
#include <QTest>

#include "support/row_names.h"
#include "window_fixture.h"

namespace zarvell::testing {
namespace {

// The window active, on the page that holds the control (of the calculators' tabs and of
// the results views), the control focused.
class KeyboardTest : public WindowTest {
protected:
    // Walks through every tab widget in the window, so a control inside nested tabs has each
    // enclosing page brought forward. A widget on a hidden page could not take the focus. Tab
    // widgets that do not hold the control keep their current page.
    void FocusOnItsPage(QWidget* control)
    {
        for (auto* tabs : Window().findChildren<QTabWidget*>())
            for (int i = 0; i < tabs->count(); ++i)
                if (tabs->widget(i) == control || tabs->widget(i)->isAncestorOf(control))
                    tabs->setCurrentIndex(i);
        // hasFocus() is true only in the active window, so activation has to come before the focus
        // request.
        QApplication::setActiveWindow(Form.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
        control->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(Eventually([&] { return control->hasFocus(); }));
    }

    // Once the key has started a search, the tab's Calculate button is disabled until it ends.
    void WaitForTheSearch(const std::string& calculateButton) const
    {
        ASSERT_FALSE(Button(calculateButton)->isEnabled()) << "no search started";
        ASSERT_TRUE(QTest::qWaitFor([&] { return Button(calculateButton)->isEnabled(); }, 120000));
    }
};

// One key press on one control, with the Calculate button whose search it must start.
struct KeyCase {
    const char* Name;
    const char* Control;
    Qt::Key Key;
    Qt::KeyboardModifiers Modifiers;
    const char* CalculateButton;
};

class CalculateKey : public KeyboardTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(CalculateKey, RunsTheTabsCalculateAndLeavesTheFocusWhereItWas)
{
    const KeyCase& row = GetParam();
    QWidget* control = Find<QWidget>(row.Control);
    FocusOnItsPage(control);
    QTest::keyClick(control, row.Key, row.Modifiers);
    WaitForTheSearch(row.CalculateButton);
    EXPECT_FALSE(Lines("mResults").empty());
    EXPECT_TRUE(Platform.Errors.empty());
    // Disabling a focused button makes Qt move the focus on, so the rows whose control is the
    // Calculate button itself are the hardest to satisfy.
    EXPECT_EQ(QApplication::focusWidget(), control);
}

// Return and keypad Enter are different key codes in Qt, and the keypad one carries
// KeypadModifier, so both are tried. The rows reach the three Calculate buttons from number
// fields, option boxes and the buttons themselves.
INSTANTIATE_TEST_SUITE_P(
    EachTab, CalculateKey,
    ::testing::Values(
        KeyCase{"Return in the divider's ratio field", "rceDiv_Ratio", Qt::Key_Return, {}, "btnDivCalc"},
        KeyCase{"keypad Enter on the divider's Don 't care box", "cbDiv_IR", Qt::Key_Enter, Qt::KeypadModifier,
                "btnDivCalc"},
        KeyCase{"Return on the divider's Calculate button", "btnDivCalc", Qt::Key_Return, {}, "btnDivCalc"},
        KeyCase{"Alt+C in the divider's tolerance field", "rceDiv_Tol", Qt::Key_C, Qt::AltModifier, "btnDivCalc"},
        KeyCase{"Return in the PSU tab's output voltage field", "rcePSU_IV_Max", Qt::Key_Return, {}, "btnPSUCalc"},
        KeyCase{"Return on the PSU tab's 2R button", "rbPSU2R", Qt::Key_Return, {}, "btnPSUCalc"},
        KeyCase{"Alt+C on the PSU tab's ponderings box", "cbPSU_ShowPond", Qt::Key_C, Qt::AltModifier, "btnPSUCalc"},
        KeyCase{"Return in the resistor value tab's value field", "rceResValue", Qt::Key_Return, {}, "btnResValue"},
        KeyCase{"keypad Enter in a resistor value tab's fixed value", "rceRV_R1_T", Qt::Key_Enter, Qt::KeypadModifier,
                "btnResValue"},
        KeyCase{"Return on the resistor value tab's Calculate button", "btnResValue", Qt::Key_Return, {},
                "btnResValue"}),
    ByRowName());

// Pairs a control of the results views with the calculator tab in front, since that tab decides
// which search Alt+C starts.
struct ResultsViewCase {
    const char* Name;
    const char* Control;
    const char* CalculatorTab;
    const char* CalculateButton;
};

class AltCInAResultsView : public KeyboardTest, public ::testing::WithParamInterface<ResultsViewCase> {};

// The lines must be those the button gives: a "c" typed into the results text would show.
TEST_P(AltCInAResultsView, RunsTheShownTabsCalculateAndTypesNothing)
{
    const ResultsViewCase& row = GetParam();
    // The calculator tab is chosen first. FocusOnItsPage() then changes only the tabs that enclose
    // the results control.
    Find<QTabWidget>("PageControl1")->setCurrentWidget(Find<QWidget>(row.CalculatorTab));
    QWidget* control = Find<QWidget>(row.Control);
    FocusOnItsPage(control);
    QTest::keyClick(control, Qt::Key_C, Qt::AltModifier);
    WaitForTheSearch(row.CalculateButton);
    // Copied now, because the Calculate() below replaces the text with a second run's lines.
    const std::vector<std::string> keyed = Lines("mResults");
    ASSERT_FALSE(keyed.empty());
    EXPECT_EQ(QApplication::focusWidget(), control);
    Calculate(row.CalculateButton);
    EXPECT_EQ(keyed, Lines("mResults"));
    EXPECT_TRUE(Platform.Errors.empty());
}

INSTANTIATE_TEST_SUITE_P(
    EachView, AltCInAResultsView,
    ::testing::Values(ResultsViewCase{"the results text", "mResults", "tsDiv", "btnDivCalc"},
                      ResultsViewCase{"the table", "ResultsTable", "tsDiv", "btnDivCalc"},
                      ResultsViewCase{"the hide equivalent orderings box", "cbHideEquivalents", "tsDiv", "btnDivCalc"},
                      ResultsViewCase{"the plot", "btnSavePlot", "tsDiv", "btnDivCalc"},
                      ResultsViewCase{"the table under the PSU tab", "ResultsTable", "TabSheet1", "btnPSUCalc"},
                      ResultsViewCase{"the results text under the resistor value tab", "mResults", "tsResValue",
                                      "btnResValue"}),
    ByRowName());

// The list tab has no calculation of its own. A started search would disable its button at once,
// so the state can be checked without waiting, and the empty results confirm it.
TEST_F(KeyboardTest, AltCOnTheListTabTypesNothingAndStartsNothing)
{
    QPlainTextEdit* list = Memo("mResistors");
    const QString before = MemoText(*list);
    FocusOnItsPage(list);
    QTest::keyClick(list, Qt::Key_C, Qt::AltModifier);
    EXPECT_EQ(MemoText(*list), before);
    EXPECT_TRUE(Button("btnDivCalc")->isEnabled());
    EXPECT_TRUE(Lines("mResults").empty());
}

TEST_F(KeyboardTest, EnterCalculatesWithWhatWasJustTyped)
{
    NumericField* ratio = Field("rceDiv_Ratio");
    FocusOnItsPage(ratio);
    ratio->selectAll();
    // The selected text is replaced by the first character typed, so the field holds "0.3" with
    // nothing of the old ratio left.
    QTest::keyClicks(ratio, "0.3");
    QTest::keyClick(ratio, Qt::Key_Return);
    WaitForTheSearch("btnDivCalc");
    ASSERT_GE(Lines("mResults").size(), 3U);
    // Index 2 is the first result, after the header and an empty line.
    EXPECT_NE(Lines("mResults").at(2).find("Ratio = 0.3000"), std::string::npos) << Lines("mResults").at(2);
    // The calculation must leave the text as typed and not rewrite it as "0.3000".
    EXPECT_EQ(ratio->text(), "0.3");
}

// A text typed in shorthand and the number it stands for. In "4k7" the letter is both decimal
// point and factor: 4.7 x 1000 = 4700. Likewise "2M2" gives 2200000.
struct ShorthandEnterCase {
    const char* Name;
    std::vector<const char*> Clicks;  // to enable the field
    const char* Field;
    const char* Typed;
    double Value;
    const char* CalculateButton;
};

class ShorthandEnter : public KeyboardTest, public ::testing::WithParamInterface<ShorthandEnterCase> {};

// The lines the Enter gave must be those of the value put in by the program.
TEST_P(ShorthandEnter, TurnsTheShorthandIntoTheNumberThenCalculatesWithIt)
{
    const ShorthandEnterCase& row = GetParam();
    // A disabled field cannot take the focus, so the boxes that enable it are clicked before
    // FocusOnItsPage().
    for (const char* name : row.Clicks)
        Click(name);
    NumericField* field = Field(row.Field);
    FocusOnItsPage(field);
    field->selectAll();
    QTest::keyClicks(field, row.Typed);
    QTest::keyClick(field, Qt::Key_Return);
    WaitForTheSearch(row.CalculateButton);
    EXPECT_EQ(field->Value(), row.Value);
    // Format 'f' with no decimals gives "2200000", where the default format would give "2.2e+06".
    EXPECT_EQ(field->text(), QString::number(row.Value, 'f', 0));
    const std::vector<std::string> typed = Lines("mResults");
    ASSERT_GE(typed.size(), 3U);

    // The second run takes the number directly, without any parsing of shorthand, so equal lines
    // show that the first run used the converted value.
    field->SetValue(row.Value);
    Calculate(row.CalculateButton);
    EXPECT_EQ(typed, Lines("mResults"));
}

INSTANTIATE_TEST_SUITE_P(
    Fields, ShorthandEnter,
    ::testing::Values(ShorthandEnterCase{"4k7 as the resistor value", {}, "rceResValue", "4k7", 4700, "btnResValue"},
                      ShorthandEnterCase{"2M2 as the divider's largest input impedance",
                                         {"cbDiv_IR"},
                                         "rceDiv_MaxIR",
                                         "2M2",
                                         2200000,
                                         "btnDivCalc"},
                      ShorthandEnterCase{"4.7k as the divider's fixed R1",
                                         {"cbDiv_R1_F"},
                                         "rceDiv_R1",
                                         "4.7k",
                                         4700,
                                         "btnDivCalc"}),
    ByRowName());

// A click gives the button the focus; the search disables it meanwhile, and the focus must
// not pass on to the ratio field, where the next key would overwrite the ratio.
TEST_F(KeyboardTest, AClickedCalculateButtonKeepsTheFocus)
{
    QAbstractButton* calculate = Button("btnDivCalc");
    // Starts from the tolerance field and not the ratio field: focus given with the Tab reason
    // selects a line edit's text, which would spoil the check for an empty selection below.
    FocusOnItsPage(Field("rceDiv_Tol"));
    QTest::mouseClick(calculate, Qt::LeftButton);
    WaitForTheSearch("btnDivCalc");
    EXPECT_EQ(QApplication::focusWidget(), calculate);
    EXPECT_EQ(Field("rceDiv_Ratio")->selectedText(), "");
}

TEST_F(KeyboardTest, TheCalculateButtonsNameTheirKeysAndKeepTheirCaption)
{
    for (const char* name : {"btnDivCalc", "btnPSUCalc", "btnResValue"}) {
        // text() would include the "&" of a mnemonic, so this also shows that Alt+C does not come
        // from the caption.
        EXPECT_EQ(Button(name)->text(), "Calculate");
        EXPECT_TRUE(Button(name)->toolTip().contains(QStringLiteral("Enter"))) << name;
        EXPECT_TRUE(Button(name)->toolTip().contains(QStringLiteral("Alt+C"))) << name;
    }
}

}  // namespace
}  // namespace zarvell::testing
