#pragma once

#include <string>

#include <QWidget>

#include "library/number_format.h"

class QAction;
class QLabel;
class QMenu;
class QPlainTextEdit;

namespace zarvell {

class SeriesDialog;
class StockDialog;

// A tab that is one memo: the resistor list ("Resistors") or the values considered. The
// list's tab also says, below the memo, what the last E-series insert added: how many
// values, and how many of them the list already held, or what a stock import inserted; the
// note goes at the list's next change.
class ListPage final : public QWidget {
    Q_OBJECT

public:
    ListPage(const QString& pageName, const QString& memoName, bool readOnly, QWidget* parent = nullptr);

    [[nodiscard]] QPlainTextEdit* Memo() const { return memo_; }

    // Offers "Insert E-series Range..." in the memo's context menu and as an action for
    // the window's menu: it asks for a series block, inserts it at the memo's cursor and
    // says how many of its values the list already held.
    void OfferSeriesBlocks(const NumberSeparators& separators);
    [[nodiscard]] QAction* InsertSeriesAction() const { return insertSeries_; }
    // The memo's context menu: the editor's own, and the page's commands below it.
    [[nodiscard]] QMenu* MakeContextMenu();
    // Shows what the inventory CSV text from the file gives (see StockDialog) and, once OK is
    // pressed, inserts its list at the memo's cursor as one step that undo takes back.
    void AskForStock(std::string csvText, const QString& fileName);
    // What the note below the memo says, while it shows; empty otherwise.
    [[nodiscard]] QString InsertedNote() const;

private:
    void AskForSeriesBlock();
    void InsertChosenBlock();
    void InsertChosenStock();

    QPlainTextEdit* memo_;
    QLabel* insertedNote_ = nullptr;
    NumberSeparators separators_;
    QAction* insertSeries_ = nullptr;
    SeriesDialog* seriesDialog_ = nullptr;
    StockDialog* stockDialog_ = nullptr;
    QString stockFileName_;
};

}  // namespace zarvell
