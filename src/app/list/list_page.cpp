/*
 * Hosts a text memo in a page and inserts generated or imported lines into it. OfferSeriesBlocks
 * adds the note label, the menu action and the custom context menu. The two AskFor methods open
 * dialogs without blocking, and their accepted signals lead to the matching InsertChosen method,
 * which changes the memo and then reports the outcome in the note.
 */
#include "app/list/list_page.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "app/list/block_against_list.h"
#include "app/list/memo.h"
#include "app/list/series_dialog.h"
#include "app/list/stock_dialog.h"

namespace zarvell {
namespace {

QString Values(int count)
{
    return count == 1 ? QStringLiteral("1 value") : QStringLiteral("%1 values").arg(count);
}

// "Inserted 13 values (E12 5% 100R-1k); 4 were already in the list (same value and tolerance)."
QString InsertedSentence(const BlockAgainstList& block)
{
    // Both markers are filled in one call, so a percent sign in the range name cannot be taken for
    // a marker.
    const QString inserted =
        QStringLiteral("Inserted %1 (%2); ").arg(Values(block.Entries), QString::fromStdString(block.RangeName));
    if (!block.Held)
        return inserted + QStringLiteral("the list does not read, so which of them it already held is not known.");
    const int held = *block.Held;
    // Tested before the all-held case, so a block with no entries, where both counts are 0, reads
    // as none held.
    if (held == 0)
        return inserted + QStringLiteral("none of them was in the list before.");
    if (held == block.Entries)
        return inserted + QStringLiteral("the list already held all of them (same value and tolerance), so the "
                                         "search gets nothing new.");
    return inserted + QStringLiteral("%1 already in the list (same value and tolerance).")
                          .arg(held == 1 ? QStringLiteral("1 was") : QStringLiteral("%1 were").arg(held));
}

}  // namespace

ListPage::ListPage(const QString& pageName, const QString& memoName, bool readOnly, QWidget* parent)
    : QWidget(parent), memo_(MakeMemo(memoName, readOnly, this))
{
    setObjectName(pageName);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(memo_);
}

// Call this once, and before AskForStock: inserting writes to the note created here, and a second
// call would add another label and connect the signals again.
void ListPage::OfferSeriesBlocks(const NumberSeparators& separators)
{
    separators_ = separators;
    insertedNote_ = new QLabel(this);
    insertedNote_->setObjectName(QStringLiteral("lblSeriesInserted"));
    insertedNote_->setWordWrap(true);
    insertedNote_->hide();
    layout()->addWidget(insertedNote_);
    // Any change to the text makes the note out of date. This includes the page's own insertions,
    // which is why they show the note last.
    connect(memo_, &QPlainTextEdit::textChanged, insertedNote_, &QWidget::hide);
    insertSeries_ = new QAction(QStringLiteral("&Insert E-series Range..."), this);
    insertSeries_->setObjectName(QStringLiteral("InsertSeriesRange"));
    connect(insertSeries_, &QAction::triggered, this, &ListPage::AskForSeriesBlock);
    memo_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(memo_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        QMenu* menu = MakeContextMenu();
        menu->setAttribute(Qt::WA_DeleteOnClose);
        // The position arrives in the viewport's coordinates. popup returns at once, so the menu
        // has to delete itself when it closes.
        menu->popup(memo_->viewport()->mapToGlobal(at));
    });
}

QMenu* ListPage::MakeContextMenu()
{
    QMenu* menu = memo_->createStandardContextMenu();
    // The action belongs to the page, not to the menu, so it survives each menu's deletion. It
    // stays null on a page that never offered series blocks, which then gets the standard menu
    // alone.
    if (insertSeries_ != nullptr) {
        menu->addSeparator();
        menu->addAction(insertSeries_);
    }
    return menu;
}

// Window-modal and not waited for: the memo gets the block once OK is pressed.
void ListPage::AskForSeriesBlock()
{
    if (seriesDialog_ == nullptr) {
        seriesDialog_ = new SeriesDialog(separators_, this);
        // Connected only when the dialog is created. Connecting at each opening would insert the
        // block several times for one OK.
        connect(seriesDialog_, &QDialog::accepted, this, &ListPage::InsertChosenBlock);
    }
    seriesDialog_->open();
}

// A new dialog for each file, window-modal and not waited for, as the series dialog.
void ListPage::AskForStock(std::string csvText, const QString& fileName)
{
    // Deletion waits for the event loop, so the old dialog is not destroyed in the middle of one
    // of its own signals.
    if (stockDialog_ != nullptr)
        stockDialog_->deleteLater();
    // Only the last part of the path is kept for the note: "lists/stock.csv" becomes "stock.csv".
    stockFileName_ = QFileInfo(fileName).fileName();
    stockDialog_ = new StockDialog(std::move(csvText), fileName, separators_, this);
    connect(stockDialog_, &QDialog::accepted, this, &ListPage::InsertChosenStock);
    stockDialog_->open();
}

void ListPage::InsertChosenStock()
{
    const auto stock = stockDialog_->Import();
    // Without a result, the memo and any note already showing stay as they are.
    if (!stock)
        return;
    // Must precede the note, because the text change hides it.
    InsertMemoLines(*memo_, QString::fromStdString(stock->ListText));
    const auto skipped = static_cast<int>(stock->Skipped.size());
    insertedNote_->setText(
        QStringLiteral("Inserted %1 from %2; %3 skipped.")
            .arg(stock->PartsRead == 1 ? QStringLiteral("1 part") : QStringLiteral("%1 parts").arg(stock->PartsRead))
            .arg(stockFileName_)
            .arg(skipped == 1 ? QStringLiteral("1 row was") : QStringLiteral("%1 rows were").arg(skipped)));
    insertedNote_->show();
}

QString ListPage::InsertedNote() const
{
    // Tests the explicit hidden state, not visibility on screen, so the text is still returned
    // while the page itself is not showing.
    return insertedNote_ == nullptr || insertedNote_->isHidden() ? QString() : insertedNote_->text();
}

void ListPage::InsertChosenBlock()
{
    const auto block = seriesDialog_->Block();
    if (!block)
        return;
    // Compared before the insertion; afterwards the list would contain the block, and every entry
    // would count as already held.
    const BlockAgainstList compared =
        CompareBlockWithList(*block, MemoText(*memo_).toStdString(), separators_.Decimal);
    InsertMemoLines(*memo_, QString::fromStdString(*block));
    insertedNote_->setText(InsertedSentence(compared));
    // Shown after the insertion, whose change signal has just hidden the label.
    insertedNote_->show();
}

}  // namespace zarvell
