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

struct TabOrderCase {
    const char* Name;
    const char* Page;
    // Clicked first, so that every control of the tab is enabled.
    std::vector<const char*> Clicks;
    // The radio button the walk starts on, then each control Tab reaches, in order.
    std::vector<std::string> Order;
};

class TabOrder : public WindowTest, public ::testing::WithParamInterface<TabOrderCase> {};

TEST_P(TabOrder, FollowsTheTabAsItReads)
{
    const TabOrderCase& row = GetParam();
    Find<QTabWidget>("PageControl1")->setCurrentWidget(Find<QWidget>(row.Page));
    for (const char* name : row.Clicks)
        Click(name);
    QApplication::setActiveWindow(Form.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
    Find<QWidget>(row.Order.front())->setFocus(Qt::TabFocusReason);
    std::vector<std::string> visited{QApplication::focusWidget()->objectName().toStdString()};
    while (visited.size() < row.Order.size()) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited.push_back(QApplication::focusWidget()->objectName().toStdString());
    }
    EXPECT_EQ(visited, row.Order);
}

INSTANTIATE_TEST_SUITE_P(
    EachTab, TabOrder,
    ::testing::Values(
        TabOrderCase{"divider",
                     "tsDiv",
                     {"rbDiv3RSP", "cbDiv_IR", "cbDiv_OR", "cbDiv_R1_F", "cbDiv_R2_F", "cbDiv_R3_F"},
                     {"rbDiv3RSP", "cbDiv_IR", "rceDiv_MinIR", "rceDiv_MaxIR", "cbDiv_OR", "rceDiv_MinOR",
                      "rceDiv_MaxOR", "rceDiv_R1", "rceDiv_R1_T", "cbDiv_R1_F", "rceDiv_R2", "rceDiv_R2_T",
                      "cbDiv_R2_F", "rceDiv_R3", "rceDiv_R3_T", "cbDiv_R3_F", "DividerInputVoltage",
                      "DividerMaxPower", "DividerTcr", "DividerTempMin", "DividerTempMax", "btnDivCalc",
                      "rceDiv_Ratio", "rceDiv_Tol"}},
        TabOrderCase{"PSU divider",
                     "TabSheet1",
                     {"rbPSU3RPS", "cbPSU_R1_F", "cbPSU_R2_F", "cbPSU_R3_F"},
                     {"rbPSU3RPS", "rcePSU_IV_Max", "rcePSU_IV_Min", "rcePSU_I", "PsuMinDividerCurrent",
                      "rcePSU_RV_Max", "rcePSU_RV_Min", "rcePSU_RI_Max", "rcePSU_RI_Min", "rcePSU_R1", "rcePSU_R1_T",
                      "cbPSU_R1_F", "rcePSU_R2", "rcePSU_R2_T", "cbPSU_R2_F", "rcePSU_R3", "rcePSU_R3_T",
                      "cbPSU_R3_F", "PsuMaxPower", "PsuTcr", "PsuTempMin", "PsuTempMax", "btnPSUCalc",
                      "cbPSU_ShowPond", "cobPSUChips"}},
        TabOrderCase{"resistor value",
                     "tsResValue",
                     {"rbRV_3RP", "cbRV_R1_F", "cbRV_R2_F", "cbRV_R3_F"},
                     {"rbRV_3RP", "rceRV_R1", "rceRV_R1_T", "cbRV_R1_F", "rceRV_R2", "rceRV_R2_T", "cbRV_R2_F",
                      "rceRV_R3", "rceRV_R3_T", "cbRV_R3_F", "ValueVoltage", "ValueMaxPower", "ValueTcr",
                      "ValueTempMin", "ValueTempMax", "btnResValue", "rceResValue", "rceResValTol"}}),
    ByRowName());

}  // namespace
}  // namespace zarvell::testing
