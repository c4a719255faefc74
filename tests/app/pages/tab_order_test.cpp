/*
 * Walks through a tab of the window with the Tab key and compares the object names of the controls
 * it reaches with a listed order. The row's page is made current and its clicks are done first,
 * because Tab skips disabled controls. The window is then made active and the tab bar given the
 * focus, so that the first key press leads into the page. The names are gathered in one list and
 * compared at the end, which shows the whole path when one control is out of place.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QApplication>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "support/row_names.h"
#include "window_fixture.h"

namespace zarvell::testing {
namespace {

struct TabOrderCase {
    const char* Name;
    const char* Page;
    // Clicked first, so that every control of the tab is enabled.
    std::vector<const char*> Clicks;
    // Each control Tab reaches from the tab bar, in order. Of the arrangement buttons Tab
    // reaches the first; the arrow keys choose among them.
    std::vector<std::string> Order;
};

class TabOrder : public WindowTest, public ::testing::WithParamInterface<TabOrderCase> {};

// The requirement and Calculate first, then the groups left to right, the Yield beside the
// strip and the Design checks last.
TEST_P(TabOrder, FollowsTheTabAsItReads)
{
    const TabOrderCase& row = GetParam();
    auto* tabs = Find<QTabWidget>("PageControl1");
    tabs->setCurrentWidget(Find<QWidget>(row.Page));
    for (const char* name : row.Clicks)
        Click(name);
    // Keyboard focus needs an active window, so the asserts stop the test here if the window or
    // the tab bar does not get it.
    QApplication::setActiveWindow(Form.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
    tabs->tabBar()->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(Eventually([&] { return tabs->tabBar()->hasFocus(); }));
    std::vector<std::string> visited;
    // Presses Tab as often as the list has names, so the loop ends even if the focus gets stuck; a
    // control reached after the last name is not looked at.
    while (visited.size() < row.Order.size()) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // A control without an object name is recorded as an empty string and so breaks the match.
        visited.push_back(QApplication::focusWidget()->objectName().toStdString());
    }
    EXPECT_EQ(visited, row.Order);
}

// The clicks pick a three resistor arrangement and tick the Fixed boxes, which enables the fields
// of R1 to R3; on the divider they also clear the two Don 't care boxes. Without cbDiv_R3_F, for
// example, rceDiv_R3 and rceDiv_R3_T would be disabled, Tab would pass over them and the names
// after them would come two places early. A control added to a tab needs its name at its place in
// the order.
INSTANTIATE_TEST_SUITE_P(
    EachTab, TabOrder,
    ::testing::Values(
        TabOrderCase{"divider",
                     "tsDiv",
                     {"rbDiv3RSP", "cbDiv_IR", "cbDiv_OR", "cbDiv_R1_F", "cbDiv_R2_F", "cbDiv_R3_F", "DividerYield"},
                     {"rceDiv_Ratio",    "rceDiv_Tol",     "btnDivCalc",
                      "rbDiv2R",         "cbDiv_IR",       "rceDiv_MinIR",
                      "rceDiv_MaxIR",    "cbDiv_OR",       "rceDiv_MinOR",
                      "rceDiv_MaxOR",    "rceDiv_R1",      "rceDiv_R1_T",
                      "cbDiv_R1_F",      "rceDiv_R2",      "rceDiv_R2_T",
                      "cbDiv_R2_F",      "rceDiv_R3",      "rceDiv_R3_T",
                      "cbDiv_R3_F",      "DividerYield",   "DividerYieldUniform",
                      "DividerMinYield", "DividerLoosest", "DividerInputVoltage",
                      "DividerMaxPower", "DividerTcr",     "DividerTempMin",
                      "DividerTempMax"}},
        TabOrderCase{"PSU divider",
                     "TabSheet1",
                     {"rbPSU3RPS", "cbPSU_R1_F", "cbPSU_R2_F", "cbPSU_R3_F", "PsuYield"},
                     {"rcePSU_IV_Max", "rcePSU_IV_Min",  "rcePSU_I",        "PsuMinDividerCurrent",
                      "btnPSUCalc",    "cbPSU_ShowPond", "cobPSUChips",     "rbPSU2R",
                      "rcePSU_RV_Max", "rcePSU_RV_Min",  "rcePSU_RI_Max",   "rcePSU_RI_Min",
                      "rcePSU_R1",     "rcePSU_R1_T",    "cbPSU_R1_F",      "rcePSU_R2",
                      "rcePSU_R2_T",   "cbPSU_R2_F",     "rcePSU_R3",       "rcePSU_R3_T",
                      "cbPSU_R3_F",    "PsuYield",       "PsuYieldUniform", "PsuMinYield",
                      "PsuLoosest",    "PsuMaxPower",    "PsuTcr",          "PsuTempMin",
                      "PsuTempMax"}},
        TabOrderCase{"resistor value",
                     "tsResValue",
                     {"rbRV_3RP", "cbRV_R1_F", "cbRV_R2_F", "cbRV_R3_F", "ValueYield"},
                     {"rceResValue",   "rceResValTol", "btnResValue",  "rbRV_2RP",      "rceRV_R1",
                      "rceRV_R1_T",    "cbRV_R1_F",    "rceRV_R2",     "rceRV_R2_T",    "cbRV_R2_F",
                      "rceRV_R3",      "rceRV_R3_T",   "cbRV_R3_F",    "ValueYield",    "ValueYieldUniform",
                      "ValueMinYield", "ValueLoosest", "ValueVoltage", "ValueMaxPower", "ValueTcr",
                      "ValueTempMin",  "ValueTempMax"}}),
    ByRowName());

}  // namespace
}  // namespace zarvell::testing
