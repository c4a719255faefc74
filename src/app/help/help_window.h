#pragma once

#include <QWidget>

class QTextBrowser;
class QUrl;

namespace zarvell {

// The user's guide, compiled into the program and shown in a window of its own beside the
// main window (never modal). Its links lead within the page, so it works offline. Escape
// or Ctrl+W closes it, as they close a browser's page.
class HelpWindow final : public QWidget {
    Q_OBJECT

public:
    explicit HelpWindow(QWidget* parent);

    [[nodiscard]] QTextBrowser& Browser() const { return *browser_; }

    // Scrolls the guide to the place its anchor names, or to its start for none.
    void ShowSection(const QString& anchor);

    // Where the guide is compiled in.
    static const QUrl& PageUrl();

private:
    QTextBrowser* browser_;
};

}  // namespace zarvell
