/*
 * Gives a button two keyboard routes: an event filter on its page that turns a plain Enter into a
 * click, and a window-wide shortcut that asks a callback which button to press at that moment.
 * Both go through click(), which does nothing on a disabled button.
 */
#include "app/pages/calculate_keys.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QShortcut>

namespace zarvell {
namespace {

// Sees the Enter keys the tab's controls leave unused: a key a control ignores goes on to
// its parents, and so reaches the page's event filters.
class EnterPressesButton final : public QObject {
public:
    EnterPressesButton(QPushButton* button, QObject* parent) : QObject(parent), button_(button) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // Qt marks the keypad's Enter with KeypadModifier, so that bit is masked out; Ctrl+Enter
        // or Shift+Enter still fails the test and travels on.
        const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        if (!enter || !plain)
            return false;
        button_->click();
        return true;
    }

private:
    QPushButton* button_;
};

}  // namespace

void AddCalculateKeys(QWidget* page, QPushButton* button)
{
    // The page is the filter's parent, so the filter lives as long as the page it watches.
    page->installEventFilter(new EnterPressesButton(button, page));
    button->setToolTip(QObject::tr("Runs the search (Enter in any field of this tab, or Alt+C)"));
}

void AddCalculateShortcut(QWidget* window, std::function<QPushButton*()> currentButton)
{
    auto* shortcut = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_C), window);
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, window, [currentButton = std::move(currentButton)] {
        if (QPushButton* button = currentButton())
            button->click();
    });
}

}  // namespace zarvell
