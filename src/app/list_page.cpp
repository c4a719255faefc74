/*
 * Builds a page whose layout holds a single memo, which is the page's child and is deleted with
 * it.
 */
#include "app/list_page.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "app/memo.h"

namespace zarvell {

ListPage::ListPage(const QString& pageName, const QString& memoName, bool readOnly, QWidget* parent)
    : QWidget(parent), memo_(MakeMemo(memoName, readOnly, this))
{
    setObjectName(pageName);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(memo_);
}

}  // namespace zarvell
