/*
 * Checks how the values a user already has on the board affect a divider search, from typing them
 * into the board dialog to finding them again after a restart. A board is named first and the
 * search run afterwards; the results model then tells how many new values each row needs. The
 * dialog's verdict, its OK button and the settings file are checked as well.
 */
#include <QComboBox>
#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QPushButton>

#include "app/board/board_dialog.h"
#include "app/results/results_area.h"
#include "app/results/results_model.h"
#include "settings/ini_file.h"
#include "library/file_io.h"
#include "window_fixture.h"

namespace zarvell::testing {
namespace {

// The board holds 1000 and 2200 at 1 %; the list also has 1500 and 2700.
class BoardValuesTest : public WindowTest {
protected:
    BoardDialog& Dialog() const { return *Find<BoardDialog>("BoardDialog"); }
    const ResultsModel& Model() const { return Find<ResultsArea>("ResultsArea")->Model(); }

    // Types the values into the dialog, picks how many new values pass, and presses OK.
    void NameBoard(const QString& values, int maxNewChoice) const
    {
        // open() returns at once, unlike exec(), so the lines below can fill in the dialog while
        // it is up.
        Dialog().open();
        Find<QPlainTextEdit>("mBoardValues")->setPlainText(values);
        // Choice 0 sets no limit, 1 lets no new value pass and 2 lets one pass.
        Find<QComboBox>("cbBoardMaxNew")->setCurrentIndex(maxNewChoice);
        // A disabled button ignores click(), so values that do not read would leave the dialog
        // unaccepted.
        Dialog().findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    }

    void SearchDivider()
    {
        Memo("mResistors")->setPlainText(QStringLiteral("begin\n1000,1\n1500,1\n2200,1\n2700,1\nend\n"));
        // Wide enough that rows with no new value and rows with two are both listed.
        Field("rceDiv_Tol")->SetValue(60);
        Calculate("btnDivCalc");
    }

    [[nodiscard]] int NewValuesAt(int row) const
    {
        return Model().RecordAt(row).NewValues;
    }
};

TEST_F(BoardValuesTest, TheTableCountsNewValuesAndRanksTheFewestFirst)
{
    NameBoard(QStringLiteral("1k,\n2k2/1%"), 0);
    SearchDivider();
    ASSERT_GE(Model().ColumnOf(RecordColumn::NewValues), 0);
    auto* fewestNew = Find<QPushButton>("btnFewestNew");
    ASSERT_TRUE(fewestNew->isEnabled());
    fewestNew->click();
    const int rows = Model().rowCount();
    ASSERT_GT(rows, 4);
    // Comparing neighbours is enough to prove the whole order.
    for (int row = 1; row < rows; ++row)
        EXPECT_LE(NewValuesAt(row - 1), NewValuesAt(row)) << row;
    EXPECT_EQ(NewValuesAt(0), 0);
    // 1500 and 2700 are both missing from the board, so a row made of the two counts 2.
    EXPECT_EQ(NewValuesAt(rows - 1), 2);
    const QModelIndex last = Model().index(rows - 1, Model().ColumnOf(RecordColumn::NewValues));
    EXPECT_EQ(Model().data(last, Qt::DisplayRole).toString(), QStringLiteral("2"));
}

TEST_F(BoardValuesTest, NoNewValueListsOnlyWhatTheBoardHolds)
{
    NameBoard(QStringLiteral("1k, 2k2/1%"), 1);
    SearchDivider();
    ASSERT_GT(Model().rowCount(), 0);
    for (int row = 0; row < Model().rowCount(); ++row)
        EXPECT_EQ(NewValuesAt(row), 0) << row;
    // The text writes thousands with a comma; looking for 1500 without it would find nothing and
    // pass in any case.
    for (const std::string& line : Lines("mResults"))
        EXPECT_EQ(line.find("1,500"), std::string::npos) << line;
}

TEST_F(BoardValuesTest, ValuesThatDoNotReadKeepOkOffAndSayWhy)
{
    Dialog().open();
    // One entry that does not read turns OK off, although 10k beside it is fine.
    Find<QPlainTextEdit>("mBoardValues")->setPlainText(QStringLiteral("10k, 4m7"));
    EXPECT_FALSE(Dialog().findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->isEnabled());
    EXPECT_TRUE(Dialog().Verdict().startsWith(QStringLiteral("The board value \"4m7\" does not read")))
        << Dialog().Verdict().toStdString();
    Find<QPlainTextEdit>("mBoardValues")->setPlainText(QStringLiteral("10k, 4k7"));
    EXPECT_EQ(Dialog().Verdict(), QStringLiteral("2 values on the board."));
    Dialog().reject();
    // Board() gives what was accepted with OK, so the two values typed before the cancel leave no
    // trace.
    EXPECT_TRUE(Dialog().Board().Empty());
}

// Without a board the table has no New values column and the button stays off.
TEST_F(BoardValuesTest, NoBoardNoColumn)
{
    SearchDivider();
    EXPECT_LT(Model().ColumnOf(RecordColumn::NewValues), 0);
    EXPECT_FALSE(Find<QPushButton>("btnFewestNew")->isEnabled());
}

TEST_F(BoardValuesTest, TheBoardAndItsFilterComeBackAtTheNextStart)
{
    NameBoard(QStringLiteral("1k,\n2k2/1%"), 2);
    // Destroying the window first means that what is read below can come only from the file.
    Form.reset();
    const IniFile ini = IniFile::Parse(ReadWholeFile(SettingsPath().toStdString()).value_or(""));
    // The line break typed between the values is saved as a space, which keeps the entry on one
    // line.
    EXPECT_EQ(ini.ReadString("Misc", "BoardValues"), "1k, 2k2/1%");
    // Choice 2 is stored as the limit it stands for, 1, and not as its place in the list.
    EXPECT_EQ(ini.ReadString("Misc", "BoardMaxNew"), "1");
    OpenWindow({".", ","});
    EXPECT_EQ(Dialog().Board().Size(), 2U);
    EXPECT_EQ(Dialog().MaxNew(), 1);
}

}  // namespace
}  // namespace zarvell::testing
