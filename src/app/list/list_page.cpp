#include "app/list/list_page.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "app/list/memo.h"

namespace zarvell {

ListPage::ListPage(const QString& pageName, const QString& memoName, bool readOnly, QWidget* parent)
    : QWidget(parent), memo_(MakeMemo(memoName, readOnly, this))
{
    setObjectName(pageName);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(memo_);
}

}  // namespace zarvell
