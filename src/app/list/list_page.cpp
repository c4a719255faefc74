#include "app/list/list_page.h"

#include <QAction>
#include <QMenu>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "app/list/memo.h"
#include "app/list/series_dialog.h"

namespace zarvell {

ListPage::ListPage(const QString& pageName, const QString& memoName, bool readOnly, QWidget* parent)
    : QWidget(parent), memo_(MakeMemo(memoName, readOnly, this))
{
    setObjectName(pageName);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(memo_);
}

void ListPage::OfferSeriesBlocks(const NumberSeparators& separators)
{
    separators_ = separators;
    insertSeries_ = new QAction(QStringLiteral("&Insert E-series Range..."), this);
    insertSeries_->setObjectName(QStringLiteral("InsertSeriesRange"));
    connect(insertSeries_, &QAction::triggered, this, &ListPage::AskForSeriesBlock);
    memo_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(memo_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        QMenu* menu = MakeContextMenu();
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(memo_->viewport()->mapToGlobal(at));
    });
}

QMenu* ListPage::MakeContextMenu()
{
    QMenu* menu = memo_->createStandardContextMenu();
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
        connect(seriesDialog_, &QDialog::accepted, this, &ListPage::InsertChosenBlock);
    }
    seriesDialog_->open();
}

void ListPage::InsertChosenBlock()
{
    if (const auto block = seriesDialog_->Block())
        InsertMemoLines(*memo_, QString::fromStdString(*block));
}

}  // namespace zarvell
