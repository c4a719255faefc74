/*
 * Checks the message boxes and the list file dialog without letting any of them block the test.
 * Some tests only read the properties of a box or dialog they have made. The question boxes are
 * shown with open(), ended by a key, a click or a close, and asked for their Answer once they are
 * hidden. ShowErrorBox is given a FakePlatform, which records the message in Errors.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "app/desktop/error_box.h"
#include "app/desktop/overwrite_question.h"
#include "app/desktop/qt_platform.h"
#include "app/desktop/save_changes_question.h"
#include "fake_platform.h"
#include "support/row_names.h"
#include "window_fixture.h"

namespace zarvell::testing {
namespace {

TEST(ErrorBox, ShowsAnErrorIconTheProgramsNameTheTextAndOk)
{
    const auto box = MakeErrorBox(nullptr, QStringLiteral("Cannot open file /x."));
    EXPECT_EQ(box->icon(), QMessageBox::Critical);
    EXPECT_EQ(box->windowTitle(), "Zarvell");
    EXPECT_EQ(box->text(), "Cannot open file /x.");
    EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
}

TEST(ErrorBox, EndsTheMessageWithAFullStopWhereItCallsForOne)
{
    FakePlatform platform;
    // A message that ends in a plain word gains a full stop, while the next one, ending in the
    // bracket of "(R1)", is left as it is.
    ShowErrorBox(platform, nullptr, "'10;1' is not a valid floating point value");
    ShowErrorBox(platform, nullptr, "Floating point overflow (R1)");
    ASSERT_EQ(platform.Errors.size(), 2u);
    EXPECT_EQ(platform.Errors[0], "'10;1' is not a valid floating point value.");
    EXPECT_EQ(platform.Errors[1], "Floating point overflow (R1)");
}

class OverwriteQuestionBox : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Unlike exec(), open() returns at once, so the test can go on to press keys itself.
        // Waiting until the box is exposed gives it its place on the screen before keys are sent
        // or positions are read.
        Question.Box().open();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Question.Box()));
    }

    OverwriteQuestion Question{nullptr};
};

TEST_F(OverwriteQuestionBox, AsksWithAWarningAndItsWords)
{
    EXPECT_EQ(Question.Box().icon(), QMessageBox::Warning);
    EXPECT_EQ(Question.Box().windowTitle(), "Warning");
    EXPECT_EQ(Question.Box().text(), "This file exists. Do you want to overwrite it?");
}

TEST_F(OverwriteQuestionBox, OffersNoOkCancelInThatOrderWithOkTheDefault)
{
    // Qt may arrange a box's buttons differently from one platform style to another, so the order
    // is judged by where they really stand. Global coordinates make the positions comparable.
    const auto left = [](const QPushButton* button) { return button->mapToGlobal(QPoint(0, 0)).x(); };
    EXPECT_LT(left(Question.NoButton()), left(Question.OkButton()));
    EXPECT_LT(left(Question.OkButton()), left(Question.CancelButton()));
    EXPECT_EQ(Question.Box().defaultButton(), Question.OkButton());
    EXPECT_EQ(Question.Box().buttons().size(), 3);
}

TEST_F(OverwriteQuestionBox, EscapeAnswersCancel)
{
    // A message box reacts to Escape only if it knows which button stands for it, so with three
    // buttons this must lead to Cancel and not to No.
    QTest::keyClick(&Question.Box(), Qt::Key_Escape);
    // The answer is read only after the box has gone, when the key has been dealt with.
    EXPECT_TRUE(Eventually([&] { return !Question.Box().isVisible(); }));
    EXPECT_EQ(Question.Answer(), OverwriteAnswer::Cancel);
}

TEST_F(OverwriteQuestionBox, EnterAnswersOk)
{
    // The key goes to the box and not to a button, so it is the default button that has to answer
    // it.
    QTest::keyClick(&Question.Box(), Qt::Key_Return);
    EXPECT_TRUE(Eventually([&] { return !Question.Box().isVisible(); }));
    EXPECT_EQ(Question.Answer(), OverwriteAnswer::Ok);
}

TEST_F(OverwriteQuestionBox, NoAnswersNo)
{
    Question.NoButton()->click();
    EXPECT_TRUE(Eventually([&] { return !Question.Box().isVisible(); }));
    EXPECT_EQ(Question.Answer(), OverwriteAnswer::No);
}

// End is a plain function pointer, so the lambdas in the table cannot capture anything; all they
// need comes in through the box.
struct SaveChangesEnd {
    const char* Name;
    // Ends the open box as the user does.
    void (*End)(QMessageBox& box);
    SaveChangesAnswer Answer;
};

class SaveChangesQuestionBox : public ::testing::TestWithParam<SaveChangesEnd> {};

TEST_P(SaveChangesQuestionBox, AsksItsQuestionAndTellsTheAnswer)
{
    SaveChangesQuestion question(nullptr);
    QMessageBox& box = question.Box();
    EXPECT_EQ(box.icon(), QMessageBox::Question);
    EXPECT_EQ(box.windowTitle(), "Zarvell");
    EXPECT_EQ(box.text(), "Save the changes to the list first?");
    EXPECT_EQ(box.standardButtons(), QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    // The properties above can be read from a box that was never shown, but the keys and clicks
    // that follow need it open.
    box.open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    GetParam().End(box);
    EXPECT_TRUE(Eventually([&] { return !box.isVisible(); }));
    EXPECT_EQ(question.Answer(), GetParam().Answer);
}

// Enter leads to Save, the choice that loses nothing. Closing the window presses no button at all,
// and this too has to count as Cancel, or unsaved changes could be dropped without a decision.
INSTANTIATE_TEST_SUITE_P(
    Ends, SaveChangesQuestionBox,
    ::testing::Values(
        SaveChangesEnd{"Enter saves", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); },
                       SaveChangesAnswer::Save},
        SaveChangesEnd{"Discard discards", [](QMessageBox& box) { box.button(QMessageBox::Discard)->click(); },
                       SaveChangesAnswer::Discard},
        SaveChangesEnd{"Escape cancels", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); },
                       SaveChangesAnswer::Cancel},
        SaveChangesEnd{"the close box cancels", [](QMessageBox& box) { box.close(); }, SaveChangesAnswer::Cancel}),
    ByRowName());

struct ListDialogCase {
    const char* Name;
    QFileDialog::AcceptMode Mode;
};

class ListFileDialog : public ::testing::TestWithParam<ListDialogCase> {};

// AnyFile accepts a name that does not exist yet, and the suffix completes one typed without an
// extension, so "stock" becomes "stock.reslist". The dialog's own overwrite check is turned off,
// which leaves that question to OverwriteQuestion and keeps the user from being asked twice.
TEST_P(ListFileDialog, FiltersResistorListsFirstAndAddsTheExtension)
{
    const auto dialog = MakeListFileDialog(nullptr, {}, GetParam().Mode);
    EXPECT_EQ(dialog->acceptMode(), GetParam().Mode);
    EXPECT_EQ(dialog->nameFilters(), (QStringList{"Resistor List (*.reslist)", "All files (*)"}));
    EXPECT_EQ(dialog->selectedNameFilter(), "Resistor List (*.reslist)");
    EXPECT_EQ(dialog->defaultSuffix(), "reslist");
    EXPECT_EQ(dialog->fileMode(), QFileDialog::AnyFile);
    EXPECT_TRUE(dialog->testOption(QFileDialog::DontConfirmOverwrite));
}

// Opening and saving share all these settings and differ only in the accept mode.
INSTANTIATE_TEST_SUITE_P(OpenAndSave, ListFileDialog,
                         ::testing::Values(ListDialogCase{"open", QFileDialog::AcceptOpen},
                                           ListDialogCase{"save", QFileDialog::AcceptSave}),
                         ByRowName());

TEST(ListFileDialogOffer, StartsOnTheFileOffered)
{
    QTemporaryDir folder;
    // The file is never created, so the dialog has to offer a name that is not in the folder.
    const QString offered = folder.filePath(QStringLiteral("stock.reslist"));
    const auto dialog = MakeListFileDialog(nullptr, offered, QFileDialog::AcceptSave);
    // The temporary folder may be reached through a symbolic link, so both sides are resolved
    // before they are compared.
    EXPECT_EQ(QDir(dialog->directory()).canonicalPath(), QDir(folder.path()).canonicalPath());
    ASSERT_FALSE(dialog->selectedFiles().isEmpty());
    EXPECT_EQ(QFileInfo(dialog->selectedFiles().constFirst()).fileName(), "stock.reslist");
}

}  // namespace
}  // namespace zarvell::testing
