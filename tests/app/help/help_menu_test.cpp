/*
 * Tests the Help menu by triggering its actions on the main window and looking at what follows.
 * With addresses set, an item's URL must reach the fixture's Platform, which records it; without
 * them, the same items show the built-in guide or the about box and record no URL. The remaining
 * tests follow the about box and the guide window through showing, closing and reopening, and
 * check that the links inside the guide's page resolve.
 */
#include <string>

#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QTextBrowser>
#include <QPushButton>

#include "app/help/about_dialog.h"
#include "app/help/help_window.h"
#include "app/desktop/unopened_address_box.h"
#include "support/row_names.h"
#include "window_fixture.h"

namespace zarvell::testing {
namespace {

// A window built with a web site and a mail address of its own (".test" reaches nobody).
class PublishedHelp : public WindowTest {
protected:
    // The web site comes first and the mail address second, both without a scheme. It is done in
    // the constructor because googletest runs that before SetUp.
    PublishedHelp() { Addresses = {QStringLiteral("www.zarvell.test"), QStringLiteral("author@zarvell.test")}; }
};

// One row: the object name of the menu action and the full URL it must produce.
struct LinkCase {
    const char* Name;
    const char* Item;
    QString Url;
};

// Takes only WithParamInterface, because the fixture already brings in ::testing::Test and
// TestWithParam would add it a second time.
class HelpLink : public PublishedHelp, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(HelpLink, HandsItsAddressToTheDesktopShell)
{
    Action(GetParam().Item)->trigger();
    // Stops the test on a wrong count, as front() on an empty container is undefined.
    ASSERT_EQ(Platform.Urls.size(), 1u);
    EXPECT_EQ(Platform.Urls.front(), QUrl(GetParam().Url));
    EXPECT_TRUE(Platform.Errors.empty());
    EXPECT_TRUE(Platform.UnopenedAddresses.empty());
}

TEST_P(HelpLink, ShowsTheAddressWhenTheDesktopCannotOpenIt)
{
    // Makes the desktop refuse the URL, so the same address must turn up among the unopened ones.
    Platform.DesktopOpensUrls = false;
    Action(GetParam().Item)->trigger();
    ASSERT_EQ(Platform.UnopenedAddresses.size(), 1u);
    EXPECT_EQ(Platform.UnopenedAddresses.front(), QUrl(GetParam().Url));
}

INSTANTIATE_TEST_SUITE_P(
    Items, HelpLink,
    ::testing::Values(
        LinkCase{"home page", "mnuWebSite", QStringLiteral("http://www.zarvell.test/index.htm")},
        LinkCase{"support page", "mnuSupport", QStringLiteral("http://www.zarvell.test/downloads/downloads.htm")},
        LinkCase{"contact author", "mnuContact", QStringLiteral("mailto:author@zarvell.test?subject=ZARVELL")}),
    ByRowName());

TEST_F(PublishedHelp, TheMailToTheAuthorHasTheSubjectZarvell)
{
    Action("mnuContact")->trigger();
    ASSERT_EQ(Platform.Urls.size(), 1u);
    EXPECT_EQ(Platform.Urls.front().scheme(), "mailto");
    EXPECT_EQ(Platform.Urls.front().query(), "subject=ZARVELL");
}

TEST(UnopenedAddressBox, ShowsTheAddressAsTextToCopy)
{
    const QUrl url(QStringLiteral("http://www.zarvell.test/index.htm"));
    const auto box = MakeUnopenedAddressBox(nullptr, url);
    EXPECT_TRUE(box->text().contains(url.toString())) << box->text().toStdString();
    EXPECT_TRUE(box->textInteractionFlags().testFlag(Qt::TextSelectableByMouse));
    // Plain text keeps Qt from interpreting characters of the address as markup, so what is copied
    // is the address as written.
    EXPECT_EQ(box->textFormat(), Qt::PlainText);
}

// Built without addresses, the items show what the program holds and start nothing.
using OfflineHelp = WindowTest;

TEST_F(OfflineHelp, SupportShowsTheGuidesProblemsAndHomePageItsStart)
{
    Action("mnuSupport")->trigger();
    auto* browser = Form->findChild<QTextBrowser*>(QStringLiteral("HelpBrowser"));
    ASSERT_NE(browser, nullptr);
    ASSERT_TRUE(Eventually([&] { return browser->isVisible(); }));
    EXPECT_EQ(browser->source().fragment(), "problems");
    // The fragment only names the target; a scroll position above 0 shows that the page really
    // moved there. It is waited for, since the scrolling may come after the window is shown.
    EXPECT_TRUE(Eventually([&] { return browser->verticalScrollBar()->value() > 0; }));
    EXPECT_TRUE(browser->toPlainText().contains(QStringLiteral("When something goes wrong")));

    Action("mnuWebSite")->trigger();
    EXPECT_TRUE(Eventually([&] { return browser->verticalScrollBar()->value() == 0; }));
    // The second item reuses the window of the first, so the browser pointer found above is still
    // the right one.
    EXPECT_EQ(Form->findChildren<HelpWindow*>().size(), 1);
    EXPECT_TRUE(Platform.Urls.empty());
}

TEST_F(OfflineHelp, ContactShowsTheAboutBox)
{
    Action("mnuContact")->trigger();
    EXPECT_TRUE(Eventually([&] { return Find<AboutDialog>("HelpForm")->isVisible(); }));
    EXPECT_TRUE(Platform.Urls.empty());
}

class AboutBox : public WindowTest {
protected:
    [[nodiscard]] AboutDialog* Box() const { return Find<AboutDialog>("HelpForm"); }
};

// The dialog exists, hidden, before any menu item is chosen, which is why Box() can be used
// without opening it. The sizes are lower bounds, so a larger box passes too.
TEST_F(AboutBox, IsCreatedHiddenWithItsLabels)
{
    EXPECT_FALSE(Box()->isVisible());
    EXPECT_EQ(Box()->windowTitle(), "About...");
    EXPECT_EQ(Box()->findChild<QLabel*>("Label1")->text(), "Zarvell");
    EXPECT_EQ(Box()->findChild<QLabel*>("Label3")->text(), "v1.20 8 Jan 2007");
    EXPECT_TRUE(Box()->findChild<QLabel*>("LicenceLabel")->text().contains(QStringLiteral("MIT")));
    EXPECT_EQ(Box()->findChild<QPushButton*>("btnExit")->text(), "Exit");
    EXPECT_GE(Box()->width(), 259);
    EXPECT_GE(Box()->height(), 169);
}

TEST_F(AboutBox, ChosenTwiceShowsOneBoxAndLeavesTheWindowUsable)
{
    Action("About1")->trigger();
    Action("About1")->trigger();
    ASSERT_TRUE(Eventually([&] { return Box()->isVisible(); }));
    EXPECT_EQ(Form->findChildren<AboutDialog*>().size(), 1);
    EXPECT_FALSE(Box()->isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // Runs a calculation while the box is still open, which a modal box would prevent a user from
    // doing.
    Calculate("btnDivCalc");
    EXPECT_FALSE(Lines("mResults").empty());
}

TEST_F(AboutBox, ExitHidesItAndItReopensWhereItWasLeft)
{
    Action("About1")->trigger();
    ASSERT_TRUE(Eventually([&] { return Box()->isVisible(); }));
    Box()->move(50, 60);
    // The position is read back instead of assumed to be (50, 60), because a window system may
    // adjust a requested move.
    const QPoint left = Box()->pos();
    Box()->findChild<QPushButton*>("btnExit")->click();
    EXPECT_TRUE(Eventually([&] { return !Box()->isVisible(); }));
    EXPECT_TRUE(Form->isVisible());
    Action("About1")->trigger();
    ASSERT_TRUE(Eventually([&] { return Box()->isVisible(); }));
    EXPECT_EQ(Box()->pos(), left);
}

// Closing must only hide the dialog: it has to be found under its name again and be shown a second
// time.
TEST_F(AboutBox, ItsCloseBoxHidesItToo)
{
    Action("About1")->trigger();
    ASSERT_TRUE(Eventually([&] { return Box()->isVisible(); }));
    Box()->close();
    EXPECT_TRUE(Eventually([&] { return !Box()->isVisible(); }));
    Action("About1")->trigger();
    EXPECT_TRUE(Eventually([&] { return Box()->isVisible(); }));
}

class UsersGuide : public WindowTest {
protected:
    // Activates the main window first, since a shortcut works only in an active window. An ASSERT
    // that fails here ends this helper but not the calling test, so callers check for the guide
    // themselves.
    void PressF1() const
    {
        QApplication::setActiveWindow(Form.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
        QTest::keyClick(Form.get(), Qt::Key_F1);
    }

    // Reads the page's HTML source from the Qt resources, as the link test needs the tags and not
    // the rendered text.
    [[nodiscard]] static QString PageText()
    {
        QFile page(QStringLiteral(":/help/zarvell-help.html"));
        EXPECT_TRUE(page.open(QIODevice::ReadOnly));
        return QString::fromUtf8(page.readAll());
    }
};

TEST_F(UsersGuide, F1ShowsTheGuideInOneWindowBesideTheMainWindow)
{
    PressF1();
    auto* guide = Form->findChild<QWidget*>(QStringLiteral("HelpBrowserWindow"));
    ASSERT_NE(guide, nullptr);
    ASSERT_TRUE(Eventually([&] { return guide->isVisible(); }));
    // The guide is a child of the main window, which is how findChild reaches it, and still a
    // top-level window of its own.
    EXPECT_TRUE(guide->isWindow());
    EXPECT_FALSE(guide->isModal());
    EXPECT_EQ(guide->windowTitle(), "Zarvell Help");
    const QTextBrowser* browser = guide->findChild<QTextBrowser*>();
    ASSERT_NE(browser, nullptr);
    EXPECT_TRUE(browser->toPlainText().contains(QStringLiteral("The resistor list format")));

    guide->close();
    ASSERT_TRUE(Eventually([&] { return !guide->isVisible(); }));
    PressF1();
    EXPECT_TRUE(Eventually([&] { return guide->isVisible(); }));
    // Reopening after a close must show the existing guide; a second HelpWindow would raise this
    // count to 2.
    EXPECT_EQ(Form->findChildren<HelpWindow*>().size(), 1);
}

struct ClosingKeyCase {
    const char* Name;
    QKeyCombination Keys;
};

class GuideClosingKey : public UsersGuide, public ::testing::WithParamInterface<ClosingKeyCase> {};

TEST_P(GuideClosingKey, ClosesTheGuideAndLeavesTheMainWindowOpen)
{
    PressF1();
    auto* guide = Form->findChild<HelpWindow*>();
    ASSERT_NE(guide, nullptr);
    ASSERT_TRUE(Eventually([&] { return guide->isVisible(); }));
    QApplication::setActiveWindow(guide);
    ASSERT_TRUE(QTest::qWaitForWindowActive(guide));
    // The key goes to the browser inside the guide, so this also covers a key pressed while the
    // text has the focus.
    QTest::keyClick(&guide->Browser(), GetParam().Keys.key(), GetParam().Keys.keyboardModifiers());
    EXPECT_TRUE(Eventually([&] { return !guide->isVisible(); }));
    EXPECT_TRUE(Form->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Keys, GuideClosingKey,
                         ::testing::Values(ClosingKeyCase{"Escape", QKeyCombination(Qt::Key_Escape)},
                                           ClosingKeyCase{"Ctrl W", QKeyCombination(Qt::CTRL | Qt::Key_W)}),
                         ByRowName());

// Compares object names in menu order, skipping separators, so an item that is added, renamed or
// moved fails here.
TEST_F(UsersGuide, IsTheFirstItemOfTheHelpMenuAndTheOthersFollowUnchanged)
{
    QStringList names;
    for (const QAction* action : Find<QMenu>("Help1")->actions())
        if (!action->isSeparator())
            names << action->objectName();
    EXPECT_EQ(names, (QStringList{"mnuHelpContents", "mnuWebSite", "mnuSupport", "mnuContact", "About1"}));
    EXPECT_EQ(Action("mnuHelpContents")->text(), "&Zarvell Help");
    EXPECT_EQ(Action("mnuHelpContents")->shortcut(), QKeySequence(Qt::Key_F1));
}

// The guide is read offline: every link points to a place in the page itself.
TEST_F(UsersGuide, EveryLinkLeadsToAPlaceInThePage)
{
    const QString page = PageText();
    QSet<QString> anchors;
    // Collects the anchors in a pass of their own, so a link may point further down the page. Only
    // anchors written with name as the first attribute and in double quotes are found.
    for (const auto& match : QRegularExpression(QStringLiteral("<a name=\"([^\"]+)\"")).globalMatch(page))
        anchors.insert(match.captured(1));
    int links = 0;
    for (const auto& match : QRegularExpression(QStringLiteral("href=\"([^\"]*)\"")).globalMatch(page)) {
        const QString target = match.captured(1);
        ++links;
        ASSERT_TRUE(target.startsWith(QLatin1Char('#'))) << target.toStdString();
        // mid(1) drops the "#", so "#settings" is looked up as "settings".
        EXPECT_TRUE(anchors.contains(target.mid(1))) << target.toStdString();
    }
    // Without this the loop would pass on a page where the pattern matches nothing.
    EXPECT_GT(links, 10);

    PressF1();
    auto* browser = Form->findChild<QTextBrowser*>(QStringLiteral("HelpBrowser"));
    ASSERT_NE(browser, nullptr);
    ASSERT_TRUE(Eventually([&] { return browser->isVisible(); }));
    const int top = browser->verticalScrollBar()->value();
    browser->setSource(QUrl(QStringLiteral("#settings")));
    EXPECT_GT(browser->verticalScrollBar()->value(), top);
    // Alt+Left is the browser's step back, which must restore the scroll position held before the
    // jump to "#settings".
    QTest::keyClick(browser, Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(browser->verticalScrollBar()->value(), top);
}

}  // namespace
}  // namespace zarvell::testing
