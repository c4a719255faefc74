/*
 * Checks how the main window shares its height between the tabs and the results. The splitter
 * tests compare the sizes in one window with those in a later one, with the settings file at
 * SettingsPath() as the link between them. The last two tests use the plain window fixture and
 * measure a freshly opened window: its smallest size and its room for result lines.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QMenuBar>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>

#include "settings/ini_file.h"
#include "window_fixture.h"

namespace zarvell::testing {
namespace {

class ResultsSplitterTest : public WindowTest {
protected:
    [[nodiscard]] QSplitter& Splitter() const { return *Find<QSplitter>("ResultsSplitter"); }
    [[nodiscard]] QWidget& Tabs() const { return *Find<QWidget>("PageControl1"); }

    void Restart()
    {
        // SettingsDir belongs to the fixture, so the file outlives the old window and the new one
        // opens on the same path.
        Form->close();
        Form.reset();
        OpenWindow({".", ","});
    }

    // Drags the handle by dy pixels with the mouse, as the user does.
    void DragHandle(int dy) const
    {
        // Handle 1 lies between the first and second widgets; Qt keeps handle 0 hidden.
        QWidget* handle = Splitter().handle(1);
        const QPoint grip = handle->rect().center();
        QTest::mousePress(handle, Qt::LeftButton, {}, grip);
        QTest::mouseMove(handle, grip + QPoint(0, dy / 2));
        QTest::mouseMove(handle, grip + QPoint(0, dy));
        QTest::mouseRelease(handle, Qt::LeftButton, {}, grip + QPoint(0, dy));
    }
};

TEST_F(ResultsSplitterTest, ADraggedSplitterComesBackNextTime)
{
    const int start = Tabs().height();
    DragHandle(60);
    // Without a real move, the default sizes alone would satisfy the comparison after the restart.
    ASSERT_TRUE(Eventually([&] { return Tabs().height() != start; })) << "the drag moved nothing";
    const QList<int> dragged = Splitter().sizes();
    Restart();
    EXPECT_EQ(Splitter().sizes(), dragged);
}

TEST_F(ResultsSplitterTest, AFileWithoutTheKeyOrWithBadHeightsLeavesTheTabsAtTheirOwnHeight)
{
    const QList<int> fresh = Splitter().sizes();
    for (const QByteArray& heights : {QByteArray(), QByteArray("ResultsSplitterSizes=ten,5\n"),
                                      QByteArray("ResultsSplitterSizes=300\n"), QByteArray("ResultsSplitterSizes=-5,900\n")}) {
        SCOPED_TRACE(heights.toStdString());
        Form.reset();
        QFile file(SettingsPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[Misc]\nFormVersion=1\nrceDiv_Tol_Value=2\n" + heights);
        file.close();
        OpenWindow({".", ","});
        // A tolerance of 2 instead of the usual 5 shows that the file was read, so the sizes did
        // not stay put merely because it was skipped.
        EXPECT_EQ(Field("rceDiv_Tol")->Value(), 2);
        EXPECT_EQ(Splitter().sizes(), fresh);
    }
}

// A 1366 x 768 laptop screen less a panel or dock and the window's frame and title bar.
TEST_F(WindowTest, TheWindowFitsASmallLaptopScreen)
{
    const QSize smallest = Form->minimumSizeHint();
    // The limits come to 1286 x 660 pixels.
    EXPECT_LE(smallest.width(), 1366 - 80) << smallest.width();
    EXPECT_LE(smallest.height(), 768 - 48 - 60) << smallest.height();
}

TEST_F(WindowTest, TheDefaultSizeShowsTenResultLines)
{
    const QPlainTextEdit* results = Memo("mResults");
    const int lineHeight = QFontMetrics(results->font()).lineSpacing();
    EXPECT_GE(results->viewport()->height(), 10 * lineHeight) << results->viewport()->height() << " / " << lineHeight;
}

}  // namespace
}  // namespace zarvell::testing
