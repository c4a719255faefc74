/*
 * Drives the stock CSV import through the main window, from the menu action to the text in the
 * resistor list. A test queues the path the file dialog is to answer, triggers the action, then
 * works the import dialog's widgets or looks for an error message. The expected list text comes
 * from calling the import library on the same fixture, so the dialog and the library have to
 * agree. Where the list must end up unchanged, its text is taken first and compared at the end.
 */
#include <string>

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextCursor>

#include "app/list/list_page.h"
#include "app/list/stock_dialog.h"
#include "library/inventory_file.h"
#include "library/stock_import.h"
#include "window_fixture.h"

namespace zarvell::testing {
namespace {

// The macro has to expand to a string literal, because it is joined to the "/" at compile time.
QString Fixture(const char* name)
{
    return QStringLiteral(ZARVELL_STOCK_FIXTURES "/") + QString::fromLatin1(name);
}

// The Resistors tab with a short list, the cursor at the start of its second line, and the
// calculator tab in front, as File > Import Stock CSV... finds them.
class StockInsert : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        ReplaceMemoText(*List(), QStringLiteral("; my stock\nbegin\n100,1\nend\n"));
        QTextCursor cursor = List()->textCursor();
        // textCursor() returns a copy, so this move has no effect on the editor until
        // setTextCursor() puts the cursor back.
        cursor.movePosition(QTextCursor::NextBlock);
        List()->setTextCursor(cursor);
        // With another tab in front, a test can see that the import brings the Resistors tab
        // forward.
        Find<QTabWidget>("PageControl1")->setCurrentIndex(0);
    }

    QPlainTextEdit* List() const { return Memo("mResistors"); }

    // Opens the dialog through the File menu's item for the file the inventory dialog answers.
    StockDialog* Ask(const QString& file)
    {
        // The answer is queued before the trigger, because the action asks for the file as soon as
        // it runs.
        Platform.StockAnswers.push_back(file);
        Action("ImportStockCsv")->trigger();
        auto* dialog = Find<StockDialog>("StockDialog");
        EXPECT_TRUE(Eventually([&] { return dialog->isVisible(); }));
        return dialog;
    }

    // Returns void because ASSERT_GE needs that. A failed assertion leaves this helper but not the
    // calling test, which then goes on with the old column.
    static void Choose(const StockDialog& dialog, const char* box, const char* column)
    {
        auto* combo = dialog.findChild<QComboBox*>(QString::fromLatin1(box));
        const int index = combo->findText(QString::fromLatin1(column));
        ASSERT_GE(index, 0) << column;
        combo->setCurrentIndex(index);
    }

    static QPushButton* OkOf(const StockDialog& dialog)
    {
        return dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    }
};

TEST_F(StockInsert, OkInsertsTheImportedListAtTheCursorAndOneUndoTakesItOut)
{
    const QString before = MemoText(*List());
    StockDialog* dialog = Ask(Fixture("drawer_semicolon.csv"));
    EXPECT_EQ(Find<QTabWidget>("PageControl1")->currentWidget()->objectName(), "tsResistors");
    EXPECT_TRUE(dialog->Verdict().startsWith("5 parts read, 2 skipped.\nLine 7: '1,000' is not a resistance"))
        << dialog->Verdict().toStdString();
    Choose(*dialog, "cbStockGroup", "Drawer");
    // The minimum of 10 moves one part from read to skipped: 5 + 2 before and 4 + 3 after account
    // for the same seven rows.
    dialog->findChild<QSpinBox*>(QStringLiteral("seStockMinQty"))->setValue(10);
    EXPECT_TRUE(dialog->Verdict().startsWith("4 parts read, 3 skipped.")) << dialog->Verdict().toStdString();
    const QString preview = dialog->findChild<QPlainTextEdit*>(QStringLiteral("memoStockPreview"))->toPlainText();
    EXPECT_TRUE(preview.contains("begin \"A1\"\n4700,1,qty=25,Note: Metallfilm\n")) << preview.toStdString();
    ASSERT_TRUE(OkOf(*dialog)->isEnabled());

    OkOf(*dialog)->click();
    const std::string csv = ReadInventoryFile(Fixture("drawer_semicolon.csv").toStdString());
    // Repeats the choices made in the dialog. The range name is the file's name without its
    // extension, which the dialog has to supply by itself.
    const std::string list =
        ImportStock(csv, {.Columns = {.Group = "Drawer"}, .MinQty = 10.0, .RangeName = "drawer_semicolon"}).ListText;
    // The cursor stood at the start of the second line, so the new text lands between the comment
    // line and the old range.
    EXPECT_EQ(MemoText(*List()).toStdString(), "; my stock\n" + list + "begin\n100,1\nend\n");
    EXPECT_EQ(Find<ListPage>("tsResistors")->InsertedNote(),
              "Inserted 4 parts from drawer_semicolon.csv; 3 rows were skipped.");
    // A single undo has to restore the text, so the insertion must be one edit step however many
    // lines it has.
    List()->undo();
    EXPECT_EQ(MemoText(*List()), before);
}

TEST_F(StockInsert, AValueColumnWithoutResistorsOffersNoOkAndCancelInsertsNothing)
{
    const QString before = MemoText(*List());
    StockDialog* dialog = Ask(Fixture("quoted_fields.csv"));
    EXPECT_TRUE(Find<QLabel>("lblStockColumns")->text().contains("tolerances in Tolerance (fraction) (fractions)"))
        << Find<QLabel>("lblStockColumns")->text().toStdString();
    ASSERT_TRUE(OkOf(*dialog)->isEnabled());
    // No row has a resistance in this column, so the five rows are skipped and there is nothing to
    // insert.
    Choose(*dialog, "cbStockValue", "Notes");
    EXPECT_FALSE(OkOf(*dialog)->isEnabled());
    EXPECT_TRUE(dialog->Verdict().startsWith("0 parts read, 5 skipped.")) << dialog->Verdict().toStdString();
    dialog->reject();
    EXPECT_TRUE(Eventually([&] { return !dialog->isVisible(); }));
    EXPECT_EQ(MemoText(*List()), before);
}

TEST_F(StockInsert, AFileThatCannotBeReadGoesToTheErrorBoxAndOpensNoDialog)
{
    const QString before = MemoText(*List());
    Platform.StockAnswers.push_back(QStringLiteral("/nonexistent/stock.csv"));
    Action("ImportStockCsv")->trigger();
    ASSERT_EQ(Platform.Errors.size(), 1U);
    EXPECT_EQ(Platform.Errors[0], "Cannot open file /nonexistent/stock.csv.");
    EXPECT_EQ(Form->findChild<StockDialog*>(), nullptr);
    EXPECT_EQ(MemoText(*List()), before);
}

TEST_F(StockInsert, ACancelledFileDialogDoesNothing)
{
    // A null string plays the cancelled dialog. Unlike a path that cannot be opened, it must not
    // produce an error.
    Platform.StockAnswers.push_back(QString());
    Action("ImportStockCsv")->trigger();
    EXPECT_TRUE(Platform.Errors.empty());
    EXPECT_EQ(Form->findChild<StockDialog*>(), nullptr);
}

}  // namespace
}  // namespace zarvell::testing
