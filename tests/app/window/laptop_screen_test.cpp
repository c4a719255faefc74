#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QHeaderView>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>

#include "app/pages/design_checks_group.h"
#include "support/row_names.h"
#include "window_fixture.h"

// These tests run on an offscreen screen of 1366 x 768 pixels, the most common laptop
// screen, with nothing of it taken by panels.
namespace zarvell::testing {
namespace {

[[nodiscard]] QRect FreeArea()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

class LaptopScreenTest : public WindowTest {
protected:
    void SetUp() override
    {
        if (FreeArea().size() != QSize(1366, 768))
            GTEST_SKIP() << "needs the 1366 x 768 offscreen screen, not " << FreeArea().width() << " x "
                         << FreeArea().height();
        WindowTest::SetUp();
    }

    void WriteSettings(const QByteArray& text) const
    {
        QFile file(SettingsPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(text), text.size());
    }
};

TEST_F(LaptopScreenTest, AtFirstStartTheWholeWindowIsOnTheScreen)
{
    EXPECT_TRUE(FreeArea().contains(Form->frameGeometry()))
        << Form->frameGeometry().x() << "," << Form->frameGeometry().y() << " " << Form->frameGeometry().width() << "x"
        << Form->frameGeometry().height();
    EXPECT_GE(Form->height(), FreeArea().height() * 3 / 4) << "the window should use the screen's height";
}

TEST_F(LaptopScreenTest, ARestoredPlacementOffTheScreenIsBroughtBack)
{
    for (const char* normal : {"2000,1200,2800,1800", "232,99,1019,905", "-500,-300,900,2000"}) {
        SCOPED_TRACE(normal);
        Form.reset();
        WriteSettings(QByteArray("[Misc]\nFormVersion=1\nShowCmd=1\nPixelsPerInch=96\nNormPos=") + normal + "\n");
        OpenWindow({".", ","});
        EXPECT_TRUE(FreeArea().contains(Form->frameGeometry()))
            << Form->frameGeometry().x() << "," << Form->frameGeometry().y() << " " << Form->frameGeometry().width()
            << "x" << Form->frameGeometry().height();
    }
}

TEST_F(LaptopScreenTest, APlacementOnTheScreenIsRestoredAsItWas)
{
    Form.reset();
    WriteSettings("[Misc]\nFormVersion=1\nShowCmd=1\nPixelsPerInch=96\nNormPos=100,80,900,680\n");
    OpenWindow({".", ","});
    EXPECT_EQ(Form->geometry(), QRect(100, 80, 800, 600));
}

// A window made smaller than the inputs need scrolls them, and stays as small as it was made.
TEST_F(LaptopScreenTest, AWindowTooSmallForTheInputsScrollsThem)
{
    Form->resize(640, 420);
    ASSERT_TRUE(Eventually([&] { return Form->size() == QSize(640, 420); }))
        << Form->width() << " x " << Form->height();
    auto* inputs = Find<QWidget>("tsDiv")->findChild<QScrollArea*>();
    ASSERT_NE(inputs, nullptr);
    EXPECT_TRUE(Eventually(
        [&] { return inputs->horizontalScrollBar()->isVisible() || inputs->verticalScrollBar()->isVisible(); }));
}

struct NarrowCase {
    const char* Name;
    int Width;
    const char* Tab;
};

class NarrowWindow : public LaptopScreenTest, public ::testing::WithParamInterface<NarrowCase> {
protected:
    // Whether the widget stands whole within the area's view.
    static bool InView(const QWidget& widget, const QScrollArea& area)
    {
        return area.viewport()->rect().contains(QRect(widget.mapTo(area.viewport(), QPoint(0, 0)), widget.size()));
    }

    // The names of the page's fields, boxes, buttons and lists that are not whole in view.
    static std::vector<std::string> CutInputs(const QWidget& page, const QScrollArea& area)
    {
        std::vector<std::string> cut;
        for (const QWidget* input : page.findChildren<QWidget*>()) {
            const bool isInput = qobject_cast<const QLineEdit*>(input) || qobject_cast<const QAbstractButton*>(input) ||
                                 qobject_cast<const QComboBox*>(input);
            if (isInput && input->isVisibleTo(&page) && !InView(*input, area))
                cut.push_back(input->objectName().toStdString());
        }
        return cut;
    }
};

// A window as wide as a small screen and as tall as the laptop's flows the groups onto more
// rows: no scroll bar, and every field, box, button and list of the tab stands whole in view.
TEST_P(NarrowWindow, ShowsEveryInputOfTheTabWhole)
{
    const NarrowCase& row = GetParam();
    Form->resize(row.Width, FreeArea().height() - 60);
    ASSERT_TRUE(Eventually([&] { return Form->width() == row.Width; })) << Form->width();
    auto* page = Find<QWidget>(row.Tab);
    Find<QTabWidget>("PageControl1")->setCurrentWidget(page);
    auto* area = page->findChild<QScrollArea*>();
    ASSERT_NE(area, nullptr);
    const auto scrolls = [&] {
        return area->horizontalScrollBar()->isVisible() || area->verticalScrollBar()->isVisible();
    };
    EXPECT_TRUE(Eventually([&] { return area->isVisible() && !scrolls() && CutInputs(*page, *area).empty(); }));
    EXPECT_FALSE(scrolls()) << "the inputs scroll at " << row.Width << " px";
    EXPECT_EQ(CutInputs(*page, *area), std::vector<std::string>{});
    EXPECT_GT(page->findChildren<QLineEdit*>().size(), 10);
    const auto* checks = page->findChild<DesignChecksGroup*>();
    ASSERT_NE(checks, nullptr);
    EXPECT_TRUE(InView(*checks, *area)) << "the Design checks group is cut";
}

INSTANTIATE_TEST_SUITE_P(
    SmallScreens, NarrowWindow,
    ::testing::Values(NarrowCase{"divider at 1024", 1024, "tsDiv"}, NarrowCase{"PSU at 1024", 1024, "TabSheet1"},
                      NarrowCase{"value at 1024", 1024, "tsResValue"}, NarrowCase{"divider at 1100", 1100, "tsDiv"},
                      NarrowCase{"PSU at 1100", 1100, "TabSheet1"}, NarrowCase{"value at 1100", 1100, "tsResValue"},
                      NarrowCase{"divider at 1366", 1366, "tsDiv"}, NarrowCase{"PSU at 1366", 1366, "TabSheet1"}),
    ByRowName());

struct RoomCase {
    const char* Name;
    const char* Tab;
    const char* Calculate;
    int Rows;
};

class TableRoom : public LaptopScreenTest, public ::testing::WithParamInterface<RoomCase> {};

// Maximised, with the splitter where it starts, after the tab's Calculate with the built-in list.
// The PSU Divider tab is wider than the laptop's screen and flows onto a second row, which
// its Yield group makes as tall as the Design checks in one column.
TEST_P(TableRoom, TheMaximisedWindowShowsEnoughTableRows)
{
    const RoomCase& row = GetParam();
    Form->showMaximized();
    ASSERT_TRUE(Eventually([&] { return FreeArea().contains(Form->frameGeometry()) && Form->height() > 700; }))
        << Form->width() << " x " << Form->height();
    Find<QTabWidget>("PageControl1")->setCurrentWidget(Find<QWidget>(row.Tab));
    Find<QTabWidget>("ResultsArea")->setCurrentIndex(1);
    Calculate(row.Calculate);
    const QTableView* table = Find<QTableView>("ResultsTable");
    ASSERT_TRUE(Eventually([&] { return table->isVisible(); }));
    const int rowHeight = table->verticalHeader()->defaultSectionSize();
    EXPECT_GE(table->viewport()->height() / rowHeight, row.Rows)
        << table->viewport()->height() << " px of rows, " << rowHeight << " px each";
}

INSTANTIATE_TEST_SUITE_P(CalculatorTabs, TableRoom,
                         ::testing::Values(RoomCase{"the divider", "tsDiv", "btnDivCalc", 15},
                                           RoomCase{"the PSU divider", "TabSheet1", "btnPSUCalc", 9},
                                           RoomCase{"the resistor value", "tsResValue", "btnResValue", 15}),
                         ByRowName());

}  // namespace
}  // namespace zarvell::testing
