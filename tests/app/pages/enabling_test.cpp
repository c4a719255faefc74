/*
 * Clicks named buttons on the window's tabs and checks which controls end up enabled, which boxes
 * are checked and which arrangement picture is shown. A row of Cases holds the steps and the
 * expected state; Step carries out one step, and the single test body runs them all before it
 * looks at anything. What a row does not list is not checked, so an empty list makes no claim.
 * GoogleTest builds a new fixture object for every row, so rows do not build on each other.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QRadioButton>

#include "app/pages/diagram_view.h"
#include "support/row_names.h"
#include "window_fixture.h"

namespace zarvell::testing {
namespace {

// View names the DiagramView to look at, since the divider, PSU and Resistor Value tabs have one
// each.
struct ShownDiagram {
    const char* View;
    ArrangementKind Arrangement;
};

struct EnablingCase {
    // Becomes the test's name through ByRowName, so it has to be unique in the table.
    const char* Name;
    // Buttons clicked in order; a name starting with "-" clears that radio button without
    // a click, leaving its group with none selected, as a settings file can.
    std::vector<const char*> Steps;
    std::vector<const char*> Enabled;
    std::vector<const char*> Disabled;
    // Listed apart from Enabled, since a disabled box can keep its tick.
    std::vector<const char*> Checked;
    // Left empty where the picture is not the point of the row, which skips that check.
    std::optional<ShownDiagram> Diagram;
};

class Enabling : public WindowTest, public ::testing::WithParamInterface<EnablingCase> {
protected:
    // Needs a name that is not empty, because front() reads its first character.
    void Step(const std::string& step) const
    {
        if (step.front() != '-') {
            Click(step);
            return;
        }
        auto* radio = Find<QRadioButton>(step.substr(1));
        // Qt refuses to uncheck the selected button of an auto-exclusive group, so exclusivity is
        // lifted for the change and put back for later clicks. setChecked emits no clicked signal,
        // so the rows that use "-" follow it with a click on a Fixed box, which makes the tab
        // react to having no arrangement selected.
        radio->setAutoExclusive(false);
        radio->setChecked(false);
        radio->setAutoExclusive(true);
    }
};

TEST_P(Enabling, BringsTheTabIntoLine)
{
    const EnablingCase& row = GetParam();
    for (const char* step : row.Steps)
        Step(step);
    // isEnabled is also false when a parent is disabled, so this covers the widgets that enclose
    // the control.
    for (const char* name : row.Enabled)
        EXPECT_TRUE(Find<QWidget>(name)->isEnabled()) << name << " should be enabled";
    for (const char* name : row.Disabled)
        EXPECT_FALSE(Find<QWidget>(name)->isEnabled()) << name << " should be disabled";
    for (const char* name : row.Checked)
        EXPECT_TRUE(Button(name)->isChecked()) << name << " should be checked";
    if (row.Diagram) {
        EXPECT_EQ(Find<DiagramView>(row.Diagram->View)->Shown(), row.Diagram->Arrangement);
    }
}

// Rows with the same beginning show how state carries over. After rbDiv3RSP, cbDiv_R3_F and
// rbDiv2R the R3 box and its two fields are disabled but the box stays checked; adding rbDiv3RPS
// enables all three, because the tick was kept. With no arrangement selected, the divider and PSU
// tabs enable the R3 box while the Resistor Value tab disables it. The last row shows the starting
// state: rcePSU_R3 is enabled under the 2R picture, and it takes a click on the PSU tab itself to
// disable it.
const std::vector<EnablingCase> Cases = {
    {"clearing Input Impedance's Don 't care enables its two fields only",
     {"cbDiv_IR"},
     {"rceDiv_MinIR", "rceDiv_MaxIR"},
     {"rceDiv_MinOR", "rceDiv_MaxOR"},
     {},
     {}},
    {"clearing Output Impedance's Don 't care enables its two fields only",
     {"cbDiv_OR"},
     {"rceDiv_MinOR", "rceDiv_MaxOR"},
     {"rceDiv_MinIR", "rceDiv_MaxIR"},
     {},
     {}},
    {"ticking Don 't care again disables the fields",
     {"cbDiv_IR", "cbDiv_IR"},
     {},
     {"rceDiv_MinIR", "rceDiv_MaxIR"},
     {},
     {}},
    {"3R S P shows picture 1 and enables only the R3 Fixed box",
     {"rbDiv3RSP"},
     {"cbDiv_R3_F"},
     {"rceDiv_R3", "rceDiv_R3_T"},
     {},
     ShownDiagram{"Div_Image", ArrangementKind::R3SP}},
    {"each divider arrangement shows its picture 3R P S",
     {"rbDiv3RPS"},
     {"cbDiv_R3_F"},
     {},
     {},
     ShownDiagram{"Div_Image", ArrangementKind::R3PS}},
    {"each divider arrangement shows its picture 3R 2S S",
     {"rbDiv3R2SS"},
     {},
     {},
     {},
     ShownDiagram{"Div_Image", ArrangementKind::R32SS}},
    {"each divider arrangement shows its picture 3R S 2S",
     {"rbDiv3RS2S"},
     {},
     {},
     {},
     ShownDiagram{"Div_Image", ArrangementKind::R3S2S}},
    {"ticking R3 Fixed of a three resistor divider enables its fields",
     {"rbDiv3RSP", "cbDiv_R3_F"},
     {"cbDiv_R3_F", "rceDiv_R3", "rceDiv_R3_T"},
     {},
     {},
     {}},
    {"2R disables the R3 row and leaves its box checked",
     {"rbDiv3RSP", "cbDiv_R3_F", "rbDiv2R"},
     {},
     {"cbDiv_R3_F", "rceDiv_R3", "rceDiv_R3_T"},
     {"cbDiv_R3_F"},
     ShownDiagram{"Div_Image", ArrangementKind::R2}},
    {"a three resistor arrangement again re-enables the whole R3 row",
     {"rbDiv3RSP", "cbDiv_R3_F", "rbDiv2R", "rbDiv3RPS"},
     {"cbDiv_R3_F", "rceDiv_R3", "rceDiv_R3_T"},
     {},
     {},
     {}},
    {"R1 Fixed enables the R1 fields only",
     {"cbDiv_R1_F"},
     {"rceDiv_R1", "rceDiv_R1_T"},
     {"rceDiv_R2", "rceDiv_R2_T"},
     {},
     {}},
    {"R2 Fixed enables the R2 fields only",
     {"cbDiv_R2_F"},
     {"rceDiv_R2", "rceDiv_R2_T"},
     {"rceDiv_R1", "rceDiv_R1_T"},
     {},
     {}},
    {"a divider with no arrangement selected enables R3 and keeps its picture",
     {"rbDiv3RSP", "-rbDiv3RSP", "cbDiv_R1_F"},
     {"cbDiv_R3_F"},
     {},
     {},
     ShownDiagram{"Div_Image", ArrangementKind::R3SP}},
    {"the first PSU click brings the whole tab into line",
     {"cbPSU_R1_F"},
     {"rcePSU_R1", "rcePSU_R1_T"},
     {"rcePSU_R2", "rcePSU_R2_T", "rcePSU_R3", "rcePSU_R3_T", "cbPSU_R3_F"},
     {},
     ShownDiagram{"PSU_Image", ArrangementKind::R2}},
    {"PSU 3R 2S S shows its picture and enables the R3 box",
     {"rbPSU3R2SS"},
     {"cbPSU_R3_F"},
     {"rcePSU_R3", "rcePSU_R3_T", "rcePSU_R1"},
     {},
     ShownDiagram{"PSU_Image", ArrangementKind::R32SS}},
    {"PSU R3 Fixed enables its fields under 3R S P",
     {"rbPSU3RSP", "cbPSU_R3_F"},
     {"rcePSU_R3", "rcePSU_R3_T"},
     {},
     {},
     ShownDiagram{"PSU_Image", ArrangementKind::R3SP}},
    {"PSU 2R disables R3 and keeps its box checked",
     {"rbPSU3RPS", "cbPSU_R3_F", "rbPSU2R"},
     {},
     {"cbPSU_R3_F", "rcePSU_R3", "rcePSU_R3_T"},
     {"cbPSU_R3_F"},
     ShownDiagram{"PSU_Image", ArrangementKind::R2}},
    {"a PSU tab with no arrangement selected enables R3 and keeps its picture",
     {"rbPSU3RS2S", "-rbPSU3RS2S", "cbPSU_R2_F"},
     {"cbPSU_R3_F", "rcePSU_R2"},
     {"rcePSU_R1"},
     {},
     ShownDiagram{"PSU_Image", ArrangementKind::R3S2S}},
    {"Resistor Value 2R S shows picture 6 and disables the R3 row",
     {"rbRV_2RS"},
     {},
     {"cbRV_R3_F", "rceRV_R3", "rceRV_R3_T", "rceRV_R1", "rceRV_R2"},
     {},
     ShownDiagram{"RV_Image", ArrangementKind::R2S}},
    {"Resistor Value 3R P shows picture 7 and enables the R3 box",
     {"rbRV_3RP"},
     {"cbRV_R3_F"},
     {"rceRV_R3", "rceRV_R3_T"},
     {},
     ShownDiagram{"RV_Image", ArrangementKind::R3P}},
    {"Resistor Value 2R P after 3R P shows picture 5 again",
     {"rbRV_3RP", "rbRV_2RP"},
     {},
     {"cbRV_R3_F"},
     {},
     ShownDiagram{"RV_Image", ArrangementKind::R2P}},
    {"Resistor Value R2 Fixed enables the R2 fields only",
     {"cbRV_R2_F"},
     {"rceRV_R2", "rceRV_R2_T"},
     {"rceRV_R1", "rceRV_R1_T", "cbRV_R3_F"},
     {},
     {}},
    {"a Resistor Value tab with no arrangement selected disables R3 and keeps its picture",
     {"rbRV_3RP", "cbRV_R3_F", "-rbRV_3RP", "cbRV_R1_F"},
     {"rceRV_R1"},
     {"cbRV_R3_F", "rceRV_R3", "rceRV_R3_T"},
     {"cbRV_R3_F"},
     ShownDiagram{"RV_Image", ArrangementKind::R3P}},
    {"a click on one tab leaves the others as they were",
     {"rbDiv3RSP", "cbDiv_R1_F"},
     {"rcePSU_R1", "rcePSU_R3", "cbPSU_R3_F", "rceRV_R3", "cbRV_R3_F"},
     {},
     {},
     ShownDiagram{"PSU_Image", ArrangementKind::R2}},
};

INSTANTIATE_TEST_SUITE_P(Clicks, Enabling, ::testing::ValuesIn(Cases), ByRowName());

}  // namespace
}  // namespace zarvell::testing
