/*
 * Shows one compiled-in HTML page in a separate window holding only a text browser. The
 * constructor loads the page at its start, and ShowSection later moves to an anchor by setting the
 * same URL with a fragment.
 */
#include "app/help/help_window.h"

#include <QKeySequence>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace zarvell {

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window), browser_(new QTextBrowser(this))
{
    setObjectName(QStringLiteral("HelpBrowserWindow"));
    setWindowTitle(QStringLiteral("Zarvell Help"));
    browser_->setObjectName(QStringLiteral("HelpBrowser"));
    browser_->setOpenExternalLinks(false);
    browser_->setSource(PageUrl());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    resize(720, 640);
    // Each shortcut is owned by this window and acts only while the window is active.
    for (const QKeySequence& keys : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)})
        connect(new QShortcut(keys, this), &QShortcut::activated, this, &QWidget::close);
}

void HelpWindow::ShowSection(const QString& anchor)
{
    // Works on a copy, because PageUrl hands out one shared object that must stay without a
    // fragment.
    QUrl section = PageUrl();
    section.setFragment(anchor);
    browser_->setSource(section);
}

const QUrl& HelpWindow::PageUrl()
{
    static const QUrl Url(QStringLiteral("qrc:/help/zarvell-help.html"));
    return Url;
}

}  // namespace zarvell
