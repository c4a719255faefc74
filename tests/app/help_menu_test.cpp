/*
 * Triggers the help actions by object name and checks what each one leaves behind. A link must
 * arrive as a single entry in Platform.Urls, with nothing in Platform.Errors. The about box exists
 * hidden from the start, so its tests find it through Box, then show, hide and reopen it.
 */
#include <string>

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include "app/help_form.h"
#include "support/row_names.h"
#include "window_fixture.h"

namespace zarvell::testing {
namespace {

struct LinkCase {
    const char* Name;
    const char* Item;
    QString Url;
};

class HelpLink : public WindowTest, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(HelpLink, HandsItsAddressToTheDesktopShell)
{
    Action(GetParam().Item)->trigger();
    // A fatal check, because front() on an empty container is undefined.
    ASSERT_EQ(Platform.Urls.size(), 1u);
    EXPECT_EQ(Platform.Urls.front(), QUrl(GetParam().Url));
    EXPECT_TRUE(Platform.Errors.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Items, HelpLink,
    ::testing::Values(
        LinkCase{"home page", "mnuWebSite", QStringLiteral("http://" ZARVELL_WEB_HOST "/index.htm")},
        LinkCase{"support page", "mnuSupport", QStringLiteral("http://" ZARVELL_WEB_HOST "/downloads/downloads.htm")},
        LinkCase{"contact author", "mnuContact", QStringLiteral("mailto:" ZARVELL_AUTHOR_EMAIL "?subject=ZARVELL")}),
    ByRowName());

TEST_F(WindowTest, TheMailToTheAuthorHasTheSubjectZarvell)
{
    Action("mnuContact")->trigger();
    ASSERT_EQ(Platform.Urls.size(), 1u);
    EXPECT_EQ(Platform.Urls.front().scheme(), "mailto");
    // QUrl::query() leaves out the question mark, so just the subject pair remains.
    EXPECT_EQ(Platform.Urls.front().query(), "subject=ZARVELL");
}

class AboutBox : public WindowTest {
protected:
    [[nodiscard]] AboutDialog* Box() const { return Find<AboutDialog>("HelpForm"); }
};

TEST_F(AboutBox, IsCreatedHiddenWithItsLabels)
{
    EXPECT_FALSE(Box()->isVisible());
    EXPECT_EQ(Box()->windowTitle(), "About...");
    EXPECT_EQ(Box()->findChild<QLabel*>("Label1")->text(), "Zarvell");
    EXPECT_EQ(Box()->findChild<QLabel*>("Label3")->text(), "v1.20 8 Jan 2007");
    EXPECT_EQ(Box()->findChild<QPushButton*>("btnExit")->text(), "Exit");
    // Lower bounds, so a layout that needs more room still passes.
    EXPECT_GE(Box()->width(), 259);
    EXPECT_GE(Box()->height(), 169);
}

TEST_F(AboutBox, ChosenTwiceShowsOneBoxAndLeavesTheWindowUsable)
{
    Action("About1")->trigger();
    Action("About1")->trigger();
    ASSERT_TRUE(Eventually([&] { return Box()->isVisible(); }));
    // The second trigger must reuse the dialog, not add another one under the form.
    EXPECT_EQ(Form->findChildren<AboutDialog*>().size(), 1);
    EXPECT_FALSE(Box()->isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // Runs a calculation while the box is still open; a modal box would keep input from the main
    // window.
    Calculate("btnDivCalc");
    EXPECT_FALSE(Lines("mResults").empty());
}

TEST_F(AboutBox, ExitHidesItAndItReopensWhereItWasLeft)
{
    Action("About1")->trigger();
    ASSERT_TRUE(Eventually([&] { return Box()->isVisible(); }));
    Box()->move(50, 60);
    // Read back instead of assumed to be 50, 60, since a window manager may place the box
    // elsewhere.
    const QPoint left = Box()->pos();
    Box()->findChild<QPushButton*>("btnExit")->click();
    EXPECT_TRUE(Eventually([&] { return !Box()->isVisible(); }));
    EXPECT_TRUE(Form->isVisible());
    Action("About1")->trigger();
    ASSERT_TRUE(Eventually([&] { return Box()->isVisible(); }));
    EXPECT_EQ(Box()->pos(), left);
}

TEST_F(AboutBox, ItsCloseBoxHidesItToo)
{
    Action("About1")->trigger();
    ASSERT_TRUE(Eventually([&] { return Box()->isVisible(); }));
    // The lookups after this need the dialog to survive its closing, so it must be hidden and not
    // deleted.
    Box()->close();
    EXPECT_TRUE(Eventually([&] { return !Box()->isVisible(); }));
    Action("About1")->trigger();
    EXPECT_TRUE(Eventually([&] { return Box()->isVisible(); }));
}

}  // namespace
}  // namespace zarvell::testing
