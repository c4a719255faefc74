#pragma once

#include <QWidget>

#include "library/number_format.h"

class QAction;
class QMenu;
class QPlainTextEdit;

namespace zarvell {

class SeriesDialog;

// A tab that is one memo: the resistor list ("Resistors") or the values considered.
class ListPage final : public QWidget {
    Q_OBJECT

public:
    ListPage(const QString& pageName, const QString& memoName, bool readOnly, QWidget* parent = nullptr);

    [[nodiscard]] QPlainTextEdit* Memo() const { return memo_; }

    // Offers "Insert E-series Range..." in the memo's context menu and as an action for
    // the window's menu: it asks for a series block and inserts it at the memo's cursor.
    void OfferSeriesBlocks(const NumberSeparators& separators);
    [[nodiscard]] QAction* InsertSeriesAction() const { return insertSeries_; }
    // The memo's context menu: the editor's own, and the page's commands below it.
    [[nodiscard]] QMenu* MakeContextMenu();

private:
    void AskForSeriesBlock();
    void InsertChosenBlock();

    QPlainTextEdit* memo_;
    NumberSeparators separators_;
    QAction* insertSeries_ = nullptr;
    SeriesDialog* seriesDialog_ = nullptr;
};

}  // namespace zarvell
