/*
 * Checks the state of the main window just after it opens with no settings file: tabs, memos,
 * layout, field values, captions, enabling, diagrams, devices and menus. Tests that resize, switch
 * tabs, press keys or close the window use WindowTest and get a window of their own. The tables of
 * rows use SharedWindowTest, where one window serves the whole suite, so their bodies only read
 * from it. A control is looked up by object name, and a missing one throws, which fails the test
 * instead of dereferencing null.
 */
#include <string>

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QFontMetrics>
#include <QLayout>
#include <QMenu>
#include <QRadioButton>
#include <QTabWidget>

#include "app/pages/diagram_view.h"
#include "library/builtin_list.h"
#include "window_fixture.h"

namespace zarvell::testing {
namespace {

TEST_F(WindowTest, OpensOnTheDividerTabWithItsCaption)
{
    const auto* tabs = Find<QTabWidget>("PageControl1");
    EXPECT_EQ(tabs->currentWidget()->objectName(), "tsDiv");
    EXPECT_EQ(Form->windowTitle(), "Zarvell");
}

TEST_F(WindowTest, HasTheSixTabsInOrder)
{
    const auto* tabs = Find<QTabWidget>("PageControl1");
    // Object name first, then the caption on the tab; the position in this list is the expected
    // tab index.
    const std::vector<std::pair<QString, QString>> expected = {{"tsDiv", "Divider"},
                                                               {"TabSheet1", "PSU Divider"},
                                                               {"tsResValue", "Resistor Value"},
                                                               {"tsGain", "Gain"},
                                                               {"tsResistors", "Resistors"},
                                                               {"tsResConsidered", "ValuesConsidered"}};
    // This must stop the test on a mismatch, because the loop uses the tab index to read from
    // expected and one tab too many would run past its end.
    ASSERT_EQ(tabs->count(), static_cast<int>(expected.size()));
    for (int i = 0; i < tabs->count(); ++i) {
        EXPECT_EQ(tabs->widget(i)->objectName(), expected[static_cast<std::size_t>(i)].first);
        EXPECT_EQ(tabs->tabText(i), expected[static_cast<std::size_t>(i)].second);
    }
}

TEST_F(WindowTest, MemosStartWithTheBuiltinListAndNothingElse)
{
    // The whole text is compared, so an extra line or a missing line break in the memo fails as
    // well.
    EXPECT_EQ(MemoText(*Memo("mResistors")).toStdString(), BuiltinResistorList());
    EXPECT_TRUE(MemoText(*Memo("mResUsed")).isEmpty());
    EXPECT_TRUE(MemoText(*Memo("mResults")).isEmpty());
}

TEST_F(WindowTest, MemosUseAFixedPitchFontWithWordWrap)
{
    for (const char* name : {"mResistors", "mResUsed", "mResults"}) {
        SCOPED_TRACE(name);
        const QPlainTextEdit* memo = Memo(name);
        const QFontMetrics metrics(memo->font());
        // Four narrow letters and four wide ones take the same width only in a fixed-pitch font.
        EXPECT_EQ(metrics.horizontalAdvance(QStringLiteral("iiii")), metrics.horizontalAdvance(QStringLiteral("MMMM")));
        EXPECT_EQ(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        EXPECT_EQ(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    }
    EXPECT_TRUE(Memo("mResUsed")->isReadOnly());
    EXPECT_FALSE(Memo("mResistors")->isReadOnly());
    EXPECT_FALSE(Memo("mResults")->isReadOnly());
}

// A wider window can need less of the tab's height, as its groups flow onto fewer rows;
// a taller one gives all it gains to the results.
TEST_F(WindowTest, ResizingChangesOnlyTheResultsHeight)
{
    const auto* tabs = Find<QTabWidget>("PageControl1");
    // Both heights are taken before the resize, as they are the base for the comparisons below.
    const int tabsHeight = tabs->height();
    const int resultsHeight = Memo("mResults")->height();
    Form->resize(Form->width(), Form->height() + 150);
    // The layout may settle only after some events, so this waits for the results to gain the full
    // 150 pixels. The tab checks that follow rely on that wait having finished.
    EXPECT_TRUE(Eventually([&] { return Memo("mResults")->height() == resultsHeight + 150; }));
    EXPECT_EQ(tabs->height(), tabsHeight);
    EXPECT_EQ(tabs->width(), Form->width());
}

// Group boxes that do not hold one another: the frames of the calculator's own groups.
std::vector<QGroupBox*> SideGroups(QWidget* page)
{
    std::vector<QGroupBox*> groups;
    // findChildren searches at every depth, so a box that holds another box anywhere inside it is
    // dropped and only the innermost boxes remain. An outer box would otherwise count as touching
    // its own contents.
    for (QGroupBox* box : page->findChildren<QGroupBox*>())
        if (box->findChildren<QGroupBox*>().isEmpty())
            groups.push_back(box);
    return groups;
}

// Gives the widget's rectangle in the page's coordinates. A widget's own position is relative to
// its parent, so boxes with different parents could not be compared without this mapping.
QRect RectIn(QWidget* page, const QWidget* widget) { return {widget->mapTo(page, QPoint(0, 0)), widget->size()}; }

TEST_F(WindowTest, GroupBoxesStandApartOnEveryCalculatorTab)
{
    auto* tabs = Find<QTabWidget>("PageControl1");
    for (const char* name : {"tsDiv", "TabSheet1", "tsResValue"}) {
        SCOPED_TRACE(name);
        auto* page = Find<QWidget>(name);
        tabs->setCurrentWidget(page);
        // Selecting the tab comes first, because a page that is not current is hidden and may not
        // have its final geometry yet.
        ASSERT_TRUE(Eventually([&] { return page->isVisible(); }));
        // Runs any pending layout now, so that the rectangles read below are current.
        page->layout()->activate();
        const std::vector<QGroupBox*> groups = SideGroups(page);
        // With fewer than two groups the loops below would compare nothing and the test would pass
        // empty.
        ASSERT_GE(groups.size(), 2U);
        // Compares each pair once. One box is grown by 2 pixels on every side first, so boxes need
        // a gap of at least 2 pixels: a box covering x 0 to 99 grows to 101, and a neighbour at
        // the same height starting at 101 fails while one starting at 102 passes.
        for (std::size_t i = 0; i < groups.size(); ++i)
            for (std::size_t j = i + 1; j < groups.size(); ++j)
                EXPECT_FALSE(RectIn(page, groups[i]).adjusted(-2, -2, 2, 2).intersects(RectIn(page, groups[j])))
                    << groups[i]->title().toStdString() << " touches " << groups[j]->title().toStdString();
    }
}

TEST_F(WindowTest, ThePsuSpecGroupsLineUp)
{
    auto* page = Find<QWidget>("TabSheet1");
    Find<QTabWidget>("PageControl1")->setCurrentWidget(page);
    ASSERT_TRUE(Eventually([&] { return page->isVisible(); }));
    page->layout()->activate();
    const QGroupBox* voltage = nullptr;
    const QGroupBox* reference = nullptr;
    for (const QGroupBox* box : page->findChildren<QGroupBox*>()) {
        // The boxes are found by the start of their titles, so whatever follows that prefix does
        // not matter here.
        if (box->title().startsWith("Voltage spec"))
            voltage = box;
        if (box->title().startsWith("Reference spec"))
            reference = box;
    }
    // Both pointers are dereferenced below, so a title that was not found has to end the test
    // here.
    ASSERT_TRUE(voltage && reference);
    EXPECT_EQ(RectIn(page, voltage).top(), RectIn(page, reference).top());
    EXPECT_EQ(voltage->size(), reference->size());
}

// One row of the table: the number the field holds and the text it shows. They are checked apart
// because they can differ: 1000 is shown as "1,000", and the 0 in rcePSU_RI_Min is shown as an
// empty text.
struct FieldStart {
    const char* Name;
    double Value;
    const char* Shown;
};

class InitialField : public SharedWindowTest, public ::testing::WithParamInterface<FieldStart> {};

TEST_P(InitialField, HoldsItsInitialValue)
{
    const NumericField* field = Field(GetParam().Name);
    // The comparison is exact, with no rounding margin, so a field must hold the very double
    // written in its row.
    EXPECT_EQ(field->Value(), GetParam().Value);
    EXPECT_EQ(field->text().toStdString(), GetParam().Shown);
}

// Builds the row for a fixed resistor's field: 1 shown as "1" for a tolerance, 1000 shown as
// "1,000" for a value.
FieldStart FixedRow(const char* name, bool tolerance)
{
    return tolerance ? FieldStart{name, 1, "1"} : FieldStart{name, 1000, "1,000"};
}

INSTANTIATE_TEST_SUITE_P(
    EveryNumericField, InitialField,
    ::testing::Values(
        FieldStart{"rceDiv_MinIR", 1000, "1,000"}, FieldStart{"rceDiv_MaxIR", 10000, "10,000"},
        FieldStart{"rceDiv_MinOR", 1000, "1,000"}, FieldStart{"rceDiv_MaxOR", 10000, "10,000"},
        FieldStart{"rceDiv_Ratio", 0.5, "0.5"}, FieldStart{"rceDiv_Tol", 5, "5"},
        FieldStart{"rcePSU_IV_Max", 5.1, "5.1"}, FieldStart{"rcePSU_IV_Min", 4.9, "4.9"},
        FieldStart{"rcePSU_I", 1000, "1,000"}, FieldStart{"rcePSU_RV_Max", 2.52, "2.52"},
        FieldStart{"rcePSU_RV_Min", 2.48, "2.48"}, FieldStart{"rcePSU_RI_Max", 3, "3"},
        FieldStart{"rcePSU_RI_Min", 0, ""}, FieldStart{"rceResValue", 0.5, "0.5"},
        FieldStart{"rceResValTol", 5, "5"}, FixedRow("rceDiv_R1", false), FixedRow("rceDiv_R2_T", true),
        FixedRow("rceDiv_R3", false), FixedRow("rcePSU_R1_T", true), FixedRow("rcePSU_R2", false),
        FixedRow("rcePSU_R3_T", true), FixedRow("rceRV_R1", false), FixedRow("rceRV_R2_T", true),
        FixedRow("rceRV_R3", false)),
    ByRowName());

struct BoxStart {
    const char* Name;
    const char* Caption;
    bool Checked;
};

class InitialBox : public SharedWindowTest, public ::testing::WithParamInterface<BoxStart> {};

TEST_P(InitialBox, HasItsCaptionAndState)
{
    // Looking up the common base class lets one table cover radio buttons, check boxes and push
    // buttons. The Calculate buttons are expected to read as unchecked.
    const QAbstractButton* box = Button(GetParam().Name);
    EXPECT_EQ(box->text().toStdString(), GetParam().Caption);
    EXPECT_EQ(box->isChecked(), GetParam().Checked);
}

// The captions are compared character by character, so the space inside "Don 't care" is part of
// what is expected.
INSTANTIATE_TEST_SUITE_P(
    EveryBoxAndRadioButton, InitialBox,
    ::testing::Values(BoxStart{"rbDiv2R", "2R", true}, BoxStart{"rbDiv3RSP", "3R S P", false},
                      BoxStart{"rbDiv3RPS", "3R P S", false}, BoxStart{"rbDiv3R2SS", "3R 2S S", false},
                      BoxStart{"rbDiv3RS2S", "3R S 2S", false}, BoxStart{"cbDiv_IR", "Don 't care", true},
                      BoxStart{"cbDiv_OR", "Don 't care", true}, BoxStart{"cbDiv_R1_F", "Fixed", false},
                      BoxStart{"cbDiv_R3_F", "Fixed", false}, BoxStart{"rbPSU2R", "2R", true},
                      BoxStart{"rbPSU3RS2S", "3R S 2S", false}, BoxStart{"cbPSU_R2_F", "Fixed", false},
                      BoxStart{"cbPSU_ShowPond", "Show ponderings...", false},
                      BoxStart{"rbRV_2RP", "2R P", true}, BoxStart{"rbRV_2RS", "2R S", false},
                      BoxStart{"rbRV_3RP", "3R P", false}, BoxStart{"cbRV_R3_F", "Fixed", false},
                      BoxStart{"btnDivCalc", "Calculate", false}, BoxStart{"btnPSUCalc", "Calculate", false},
                      BoxStart{"btnResValue", "Calculate", false}),
    ByRowName());

// The Divider tab is brought into line at start-up; the other two keep their designed
// state, every field enabled, until their first click.
struct EnabledStart {
    const char* Name;
    bool Enabled;
};

class InitialEnabling : public SharedWindowTest, public ::testing::WithParamInterface<EnabledStart> {};

TEST_P(InitialEnabling, MatchesTheTabsStartUpState)
{
    // In Qt a widget also counts as disabled when a parent is, so this tests whether the user can
    // reach the control, not just its own flag.
    EXPECT_EQ(Find<QWidget>(GetParam().Name)->isEnabled(), GetParam().Enabled);
}

// The Divider rows agree with the box table above: cbDiv_IR and cbDiv_OR start ticked while the
// four range fields are disabled, and the two-resistor choice goes with a disabled cbDiv_R3_F.
INSTANTIATE_TEST_SUITE_P(
    AllThreeTabs, InitialEnabling,
    ::testing::Values(EnabledStart{"rceDiv_MinIR", false}, EnabledStart{"rceDiv_MaxIR", false},
                      EnabledStart{"rceDiv_MinOR", false}, EnabledStart{"rceDiv_MaxOR", false},
                      EnabledStart{"rceDiv_R1", false}, EnabledStart{"rceDiv_R1_T", false},
                      EnabledStart{"rceDiv_R2", false}, EnabledStart{"rceDiv_R2_T", false},
                      EnabledStart{"rceDiv_R3", false}, EnabledStart{"rceDiv_R3_T", false},
                      EnabledStart{"cbDiv_R3_F", false}, EnabledStart{"cbDiv_R1_F", true},
                      EnabledStart{"cbDiv_R2_F", true}, EnabledStart{"rceDiv_Ratio", true},
                      EnabledStart{"rcePSU_R1", true}, EnabledStart{"rcePSU_R1_T", true},
                      EnabledStart{"rcePSU_R2", true}, EnabledStart{"rcePSU_R2_T", true},
                      EnabledStart{"rcePSU_R3", true}, EnabledStart{"rcePSU_R3_T", true},
                      EnabledStart{"cbPSU_R3_F", true}, EnabledStart{"rceRV_R1", true},
                      EnabledStart{"rceRV_R1_T", true}, EnabledStart{"rceRV_R2", true},
                      EnabledStart{"rceRV_R2_T", true}, EnabledStart{"rceRV_R3", true},
                      EnabledStart{"rceRV_R3_T", true}, EnabledStart{"cbRV_R3_F", true}),
    ByRowName());

TEST_F(WindowTest, DiagramsStartOnTwoResistorsAndTwoInParallel)
{
    // These match the radio buttons that start checked: rbDiv2R, rbPSU2R and rbRV_2RP.
    EXPECT_EQ(Find<DiagramView>("Div_Image")->Shown(), ArrangementKind::R2);
    EXPECT_EQ(Find<DiagramView>("PSU_Image")->Shown(), ArrangementKind::R2);
    EXPECT_EQ(Find<DiagramView>("RV_Image")->Shown(), ArrangementKind::R2P);
}

TEST_F(WindowTest, KnownDevicesAreSortedWithTheLastSelected)
{
    const auto* chips = Find<QComboBox>("cobPSUChips");
    ASSERT_EQ(chips->count(), 8);
    EXPECT_FALSE(chips->isEditable());
    // Starts at 1 because each entry is compared with the one before it. The comparison is strict,
    // so a duplicate name fails as well as a wrong order.
    for (int i = 1; i < chips->count(); ++i)
        EXPECT_LT(chips->itemText(i - 1), chips->itemText(i));
    EXPECT_EQ(chips->currentText(), "TL1431M(-40C .. +125C)");
}

struct MenuItemCase {
    const char* Name;
    const char* Caption;
};

class MenuItem : public SharedWindowTest, public ::testing::WithParamInterface<MenuItemCase> {};

TEST_P(MenuItem, HasItsCaptionWithAccessKey)
{
    // The text of an action keeps its ampersand, which marks the access key: "E&xit" is reached
    // with X.
    EXPECT_EQ(Action(GetParam().Name)->text().toStdString(), GetParam().Caption);
}

INSTANTIATE_TEST_SUITE_P(
    FileAndHelp, MenuItem,
    ::testing::Values(MenuItemCase{"Open1", "&Open"}, MenuItemCase{"SaveAs1", "Save &As..."},
                      MenuItemCase{"InsertSeriesRange", "&Insert E-series Range..."},
                      MenuItemCase{"ImportStockCsv", "Import S&tock CSV..."}, MenuItemCase{"Exit1", "E&xit"},
                      MenuItemCase{"mnuWebSite", "Marrowfield &Home Page"},
                      MenuItemCase{"mnuSupport", "Product &Support Page"}, MenuItemCase{"mnuContact", "&Contact Author"},
                      MenuItemCase{"About1", "&About..."}),
    ByRowName());

TEST_F(WindowTest, MenusAreFileThenHelpAndCtrlOOpens)
{
    EXPECT_EQ(Find<QMenu>("File1")->title(), "&File");
    EXPECT_EQ(Find<QMenu>("Help1")->title(), "&Help");
    EXPECT_EQ(Action("Open1")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
    // The answer is queued before the key press, since the fake platform stands in for the dialog
    // that Ctrl+O leads to.
    Platform.OpenAnswers.push_back(QString());
    // Qt delivers a window's shortcuts only while that window is active, so the key press has to
    // wait for activation.
    QApplication::setActiveWindow(Form.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
    QTest::keyClick(Form.get(), Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(Platform.OfferedToOpen.size(), 1u);
}

// An access key of a results view would take Alt+F or Alt+H from the menu bar.
TEST_F(WindowTest, NoResultsViewTakesTheMenusAccessKeys)
{
    // For "&File" this gives Alt+F. A title without an ampersand gives an empty sequence, which
    // the assertions below rule out, since it would match any control that has no access key.
    const QKeySequence file = QKeySequence::mnemonic(Find<QMenu>("File1")->title());
    const QKeySequence help = QKeySequence::mnemonic(Find<QMenu>("Help1")->title());
    ASSERT_FALSE(file.isEmpty());
    ASSERT_FALSE(help.isEmpty());
    const QList<QAbstractButton*> controls = Find<QWidget>("ResultsArea")->findChildren<QAbstractButton*>();
    // An empty list would let the loop pass without checking a single control.
    ASSERT_FALSE(controls.isEmpty());
    for (const QAbstractButton* control : controls) {
        const QKeySequence key = QKeySequence::mnemonic(control->text());
        EXPECT_NE(key, file) << control->text().toStdString();
        EXPECT_NE(key, help) << control->text().toStdString();
    }
    // The ampersand is removed first, so the caption may have its access key on any letter.
    EXPECT_EQ(Button("cbHideEquivalents")->text().remove(QLatin1Char('&')), "Hide equivalent orderings");
}

TEST_F(WindowTest, ExitClosesTheWindow)
{
    Action("Exit1")->trigger();
    // Form still owns the closed window, so its visibility can be asked until it goes.
    EXPECT_TRUE(Eventually([&] { return !Form->isVisible(); }));
}

}  // namespace
}  // namespace zarvell::testing
