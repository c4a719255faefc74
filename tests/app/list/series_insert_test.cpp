/*
 * Drives the dialog that inserts a range of an E series into the resistor list. Ask opens it
 * through the menu action, fills in the fields and returns it still open, so each test reads the
 * verdict and then accepts or rejects it. Accepting writes a block at the cursor and leaves a note
 * on the list's page about values already held. Refused input must disable OK and leave the list
 * as it was. The last fixture repeats the insertion with a comma as the decimal separator.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTextCursor>

#include "app/list/list_page.h"
#include "app/list/series_dialog.h"
#include "library/series_block.h"
#include "support/row_names.h"
#include "window_fixture.h"

namespace zarvell::testing {
namespace {

// The Resistors tab with a short list, the cursor at the start of its second line.
class SeriesInsert : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        ReplaceMemoText(*List(), QStringLiteral("; my stock\nbegin\n100,1\nend\n"));
        QTextCursor cursor = List()->textCursor();
        // Moves to column 0 of the begin line, where a block goes in before that line and not
        // after it.
        cursor.movePosition(QTextCursor::NextBlock);
        List()->setTextCursor(cursor);
    }

    QPlainTextEdit* List() const { return Memo("mResistors"); }

    // Opens the dialog through the File menu's item, fills it in and answers it.
    SeriesDialog* Ask(int series, const char* from, const char* to, const char* tol) const
    {
        Action("InsertSeriesRange")->trigger();
        auto* dialog = Find<SeriesDialog>("SeriesDialog");
        EXPECT_TRUE(Eventually([&] { return dialog->isVisible(); }));
        // The index is an ESeries value cast to int, so the combo box must keep the order of the
        // enum. It is set before the tolerance, since a change of series may fill in a new one.
        dialog->findChild<QComboBox*>(QStringLiteral("cbSeries"))->setCurrentIndex(series);
        dialog->findChild<QLineEdit*>(QStringLiteral("edSeriesFrom"))->setText(QString::fromUtf8(from));
        dialog->findChild<QLineEdit*>(QStringLiteral("edSeriesTo"))->setText(QString::fromUtf8(to));
        QLineEdit* tolField = dialog->findChild<QLineEdit*>(QStringLiteral("edSeriesTol"));
        tolField->selectAll();
        // Typed by key events because setText() does not count as user editing for a QLineEdit.
        // With the old text selected, the first key replaces it.
        QTest::keyClicks(tolField, QString::fromUtf8(tol));
        return dialog;
    }

    static QPushButton* OkOf(const SeriesDialog& dialog)
    {
        return dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    }
};

TEST_F(SeriesInsert, OkInsertsTheBlockAtTheCursorAndOneUndoTakesItOut)
{
    // Leaves from the first tab, so the check after Ask does not depend on the tab the window
    // opened with.
    Find<QTabWidget>("PageControl1")->setCurrentIndex(0);
    const QString before = MemoText(*List());
    SeriesDialog* dialog = Ask(static_cast<int>(ESeries::E12), "100R", "1k", "5");
    EXPECT_EQ(Find<QTabWidget>("PageControl1")->currentWidget()->objectName(), "tsResistors");
    // E12 has 12 values in a decade, and the closing 1k makes 13.
    EXPECT_EQ(dialog->Verdict(), "13 values of E12, from 100R to 1k.");
    ASSERT_TRUE(OkOf(*dialog)->isEnabled());
    OkOf(*dialog)->click();
    EXPECT_FALSE(dialog->isVisible());
    const std::string block = SeriesBlock({ESeries::E12, 100, 1000, 5});
    EXPECT_EQ(MemoText(*List()).toStdString(), "; my stock\n" + block + "begin\n100,1\nend\n");
    // The expected block comes from SeriesBlock itself, so its opening lines are also checked
    // against fixed text.
    EXPECT_TRUE(block.starts_with("begin \"E12 5% 100R-1k\"\n100,5\n120,5\n"));
    List()->undo();
    EXPECT_EQ(MemoText(*List()), before);
}

TEST_F(SeriesInsert, ACursorInsideALineInsertsAfterThatLine)
{
    QTextCursor cursor = List()->textCursor();
    // One step to the right puts the cursor inside begin, so the block must land after that line
    // instead of splitting it.
    cursor.movePosition(QTextCursor::Right);
    List()->setTextCursor(cursor);
    OkOf(*Ask(static_cast<int>(ESeries::E3), "1k", "4k7", "20"))->click();
    EXPECT_EQ(MemoText(*List()),
              "; my stock\nbegin\nbegin \"E3 20% 1k-4k7\"\n1000,20\n2200,20\n4700,20\nend\n100,1\nend\n");
}

struct HeldCase {
    const char* Name;
    QString List;
    int Series;
    const char* From;
    const char* To;
    const char* Tol;
    QString Note;
};

class SeriesHeld : public SeriesInsert, public ::testing::WithParamInterface<HeldCase> {};

TEST_P(SeriesHeld, TheListsTabSaysHowManyValuesItAlreadyHeld)
{
    const HeldCase& row = GetParam();
    ReplaceMemoText(*List(), row.List);
    // The count must be taken from the list as it was before the insertion, or each value would
    // seem to be held already.
    OkOf(*Ask(row.Series, row.From, row.To, row.Tol))->click();
    EXPECT_EQ(Find<ListPage>("tsResistors")->InsertedNote(), row.Note);
    EXPECT_TRUE(Find<QLabel>("lblSeriesInserted")->isVisible());
}

// Values are compared as numbers, so 1e3 matches 1000 and 22e2 matches 2200. The tolerance has to
// match as well: 100,1 does not count for 100,5. In the third row 4700,20 stands after end,
// outside a range, so 2 of the 3 values count as held.
INSTANTIATE_TEST_SUITE_P(
    Lists, SeriesHeld,
    ::testing::Values(
        HeldCase{"none held", QStringLiteral("begin\n100,1\nend\n"), static_cast<int>(ESeries::E12), "100R", "1k",
                 "5", "Inserted 13 values (E12 5% 100R-1k); none of them was in the list before."},
        HeldCase{"one held at the same tolerance", QStringLiteral("begin\n100,5\n100,1\nend\n"),
                 static_cast<int>(ESeries::E12), "100R", "1k", "5",
                 "Inserted 13 values (E12 5% 100R-1k); 1 was already in the list (same value and tolerance)."},
        HeldCase{"some held, one outside every range", QStringLiteral("begin\n1000,20\n2200,20\nend\n4700,20\n"),
                 static_cast<int>(ESeries::E3), "1k", "4k7", "20",
                 "Inserted 3 values (E3 20% 1k-4k7); 2 were already in the list (same value and tolerance)."},
        HeldCase{"all held", QStringLiteral("begin\n1e3,20\n22e2,20\n4700,20\nend\n"),
                 static_cast<int>(ESeries::E3), "1k", "4k7", "20",
                 "Inserted 3 values (E3 20% 1k-4k7); the list already held all of them (same value and tolerance), "
                 "so the search gets nothing new."},
        HeldCase{"a list that does not read", QStringLiteral("begin\n1000,20\nx,20\nend\n"),
                 static_cast<int>(ESeries::E3), "1k", "4k7", "20",
                 "Inserted 3 values (E3 20% 1k-4k7); the list does not read, so which of them it already held is not "
                 "known."}),
    ByRowName());

TEST_F(SeriesInsert, TheSecondInsertOfABlockSaysTheListHeldItAllAndTheNoteGoesAtTheNextEdit)
{
    OkOf(*Ask(static_cast<int>(ESeries::E6), "1k", "10k", "20"))->click();
    // The first insertion put in the six values from 1k up and 10k, so all 7 are there for the
    // second.
    OkOf(*Ask(static_cast<int>(ESeries::E6), "1k", "10k", "20"))->click();
    auto* page = Find<ListPage>("tsResistors");
    EXPECT_EQ(page->InsertedNote(), "Inserted 7 values (E6 20% 1k-10k); the list already held all of them (same value "
                                    "and tolerance), so the search gets nothing new.");
    // A single typed character is enough to clear the note, which described the list before this
    // edit.
    List()->textCursor().insertText(QStringLiteral(";"));
    EXPECT_EQ(page->InsertedNote(), "");
}

struct RefusalCase {
    std::string Name;
    const char* From;
    const char* To;
    const char* Tol;
    QString Verdict;
};

class SeriesRefusal : public SeriesInsert, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(SeriesRefusal, SaysWhyAndOffersNoOk)
{
    const RefusalCase& c = GetParam();
    const QString before = MemoText(*List());
    SeriesDialog* dialog = Ask(static_cast<int>(ESeries::E96), c.From, c.To, c.Tol);
    EXPECT_EQ(dialog->Verdict(), c.Verdict);
    EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("lblSeriesCheck"))->text(), c.Verdict);
    EXPECT_FALSE(OkOf(*dialog)->isEnabled());
    // A refused dialog must also hold no block, so that nothing can be inserted by another way
    // than OK.
    EXPECT_FALSE(dialog->Block());
    dialog->reject();
    EXPECT_EQ(MemoText(*List()), before);
}

// The dialog's checks have their limits here. From 0R1 to 1000000M is 0.1 to 1e12 ohm, which is 13
// decades and one too many. E96 goes from 100 straight to 102, so nothing lies between 101 and
// 101.5.
INSTANTIATE_TEST_SUITE_P(
    Fields, SeriesRefusal,
    ::testing::Values(
        RefusalCase{"Low end no resistance", "4m7", "1k", "1",
                    "Type the lowest value as a resistance, such as 10, 4k7 or 1M."},
        RefusalCase{"High end empty", "10", "", "1", "Type the highest value as a resistance, such as 10, 4k7 or 1M."},
        RefusalCase{"Tolerance no number", "10", "1k", "1%", "Type the tolerance in per cent, such as 1 or 5."},
        RefusalCase{"Low above high", "10k", "1k", "1", "The range starts above its end: 10k is above 1k."},
        RefusalCase{"Low end zero", "0", "1k", "1", "The range must start above 0 ohm, not at 0."},
        RefusalCase{"Wider than twelve decades", "0R1", "1000000M", "1",
                    "The range from 0R1 to 1000000M spans more than 12 decades."},
        RefusalCase{"Negative tolerance", "10", "1k", "-1", "The tolerance must be 0 or more, not -1."},
        RefusalCase{"No value inside", "101", "101.5", "1", "No value of E96 lies in this range."}),
    ByRowName());

// A change of series brings its own tolerance, 0.5 for E192 and 10 for E12, until the user types
// one. After that the typed 2 must outlast the change to E96.
TEST_F(SeriesInsert, TheToleranceFollowsTheSeriesUntilTyped)
{
    Action("InsertSeriesRange")->trigger();
    auto* dialog = Find<SeriesDialog>("SeriesDialog");
    auto* series = dialog->findChild<QComboBox*>(QStringLiteral("cbSeries"));
    auto* tol = dialog->findChild<QLineEdit*>(QStringLiteral("edSeriesTol"));
    series->setCurrentIndex(static_cast<int>(ESeries::E192));
    EXPECT_EQ(tol->text(), "0.5");
    series->setCurrentIndex(static_cast<int>(ESeries::E12));
    EXPECT_EQ(tol->text(), "10");
    tol->selectAll();
    QTest::keyClicks(tol, QStringLiteral("2"));
    series->setCurrentIndex(static_cast<int>(ESeries::E96));
    EXPECT_EQ(tol->text(), "2");
    dialog->reject();
}

TEST_F(SeriesInsert, TheListsContextMenuOffersTheCommand)
{
    auto* page = Find<ListPage>("tsResistors");
    // The caller owns the menu that MakeContextMenu returns, so it is held in a unique_ptr.
    const std::unique_ptr<QMenu> menu(page->MakeContextMenu());
    // Compares pointers, so the menu must offer the very action that the window holds, not a copy
    // with the same text.
    EXPECT_TRUE(menu->actions().contains(Action("InsertSeriesRange")));
    EXPECT_TRUE(menu->actions().size() > 2);  // the editor's own commands are there too
    const std::unique_ptr<QMenu> considered(Find<ListPage>("tsResConsidered")->MakeContextMenu());
    EXPECT_FALSE(considered->actions().contains(Action("InsertSeriesRange")));
}

// With "," as the decimal separator the dialog reads and writes the tolerance with it, and
// the list gets the block as the list reader takes it there.
class SeriesInsertComma : public SeriesInsert {
protected:
    void SetUp() override
    {
        // Opens the window itself instead of calling SeriesInsert::SetUp, so the separators are in
        // place from the start and the list begins empty.
        OpenWindow({",", "."});
        ReplaceMemoText(*List(), QString());
    }
};

TEST_F(SeriesInsertComma, FieldsTakeTheLocalesDecimalSeparator)
{
    SeriesDialog* dialog = Ask(static_cast<int>(ESeries::E24), "0,47", "1", "0,5");
    ASSERT_TRUE(OkOf(*dialog)->isEnabled()) << dialog->Verdict().toStdString();
    OkOf(*dialog)->click();
    EXPECT_EQ(MemoText(*List()).toStdString(), SeriesBlock({ESeries::E24, 0.47, 1, 0.5}, ","));
    // The comma already divides value and tolerance in a list line, so fractions are written with
    // exponents: 0.47 becomes 47e-2 and 0.5 becomes 5e-1. The quoted title can keep 0,5.
    EXPECT_TRUE(MemoText(*List()).startsWith("begin \"E24 0,5% 0R47-1R\"\n47e-2,5e-1\n51e-2,5e-1\n"));
}

}  // namespace
}  // namespace zarvell::testing
