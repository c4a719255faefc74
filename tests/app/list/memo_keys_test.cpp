#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include "support/row_names.h"
#include "window_fixture.h"

namespace zarvell::testing {
namespace {

// After the divider's Calculate as it starts: results in the text and the table, and the
// values considered listed.
class MemoKeys : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        Calculate("btnDivCalc");
        QApplication::setActiveWindow(Form.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
    }

    // Shows the tab of the tab widget that holds the widget, then focuses the widget.
    void FocusOnItsTab(const std::string& tabsName, QWidget* widget) const
    {
        auto* tabs = Find<QTabWidget>(tabsName);
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->widget(i) == widget || tabs->widget(i)->isAncestorOf(widget))
                tabs->setCurrentIndex(i);
        widget->setFocus(Qt::OtherFocusReason);
        ASSERT_TRUE(Eventually([&] { return widget->hasFocus(); }));
    }
};

TEST_F(MemoKeys, UndoInTheResultsTextKeepsTheResults)
{
    const std::vector<std::string> results = Lines("mResults");
    ASSERT_GE(results.size(), 3U);
    QPlainTextEdit* text = Memo("mResults");
    FocusOnItsTab("ResultsArea", text);
    QTest::keyClick(text, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(text, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Lines("mResults"), results);
    EXPECT_FALSE(text->isReadOnly());
}

struct TabLeavesCase {
    const char* Name;
    const char* Widget;
};

class TabLeaves : public MemoKeys, public ::testing::WithParamInterface<TabLeavesCase> {};

TEST_P(TabLeaves, TheResultsView)
{
    const std::vector<std::string> results = Lines("mResults");
    QWidget* view = Find<QWidget>(GetParam().Widget);
    FocusOnItsTab("ResultsArea", view);
    QTest::keyClick(view, Qt::Key_Tab);
    EXPECT_FALSE(view->hasFocus());
    EXPECT_EQ(Lines("mResults"), results);
}

INSTANTIATE_TEST_SUITE_P(Table, TabLeaves,
                         ::testing::Values(TabLeavesCase{"the results text", "mResults"},
                                           TabLeavesCase{"the results table", "ResultsTable"}),
                         ByRowName());

TEST_F(MemoKeys, TheValuesConsideredScrollAndSelectByKeyboard)
{
    QPlainTextEdit* considered = Memo("mResUsed");
    FocusOnItsTab("PageControl1", considered);
    QScrollBar* scroll = considered->verticalScrollBar();
    ASSERT_GT(scroll->maximum(), 0);
    QTest::keyClick(considered, Qt::Key_End, Qt::ControlModifier);
    // Scrolled until the end shows: the last line may stand at the bottom edge, one step
    // short of the scroll bar's end.
    EXPECT_TRUE(considered->textCursor().atEnd());
    EXPECT_GT(scroll->value(), 0);
    EXPECT_TRUE(considered->viewport()->rect().contains(considered->cursorRect()));
    QTest::keyClick(considered, Qt::Key_Home, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(scroll->value(), 0);
    EXPECT_EQ(considered->textCursor().selectedText().size(), considered->document()->characterCount() - 1);
    EXPECT_TRUE(considered->isReadOnly());
}

}  // namespace
}  // namespace zarvell::testing
