/*
 * Keeps the progress bar and Cancel button hidden until a search has run for the delay. Starting a
 * search sets the bar to zero and the timer going, and the timeout shows the widget. Ending it
 * undoes both, so the calls come in pairs, with progress reported in between.
 */
#include "app/search_status.h"

#include <cmath>

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace zarvell {
namespace {

constexpr int ShowDelayMs = 333;
// The progress bar counts in tenths of a per cent.
constexpr int ProgressSteps = 1000;

}  // namespace

SearchStatus::SearchStatus(QWidget* parent)
    : QWidget(parent),
      lblSearching(new QLabel(QStringLiteral("Searching..."), this)),
      pbSearch(new QProgressBar(this)),
      btnCancel(new QPushButton(QStringLiteral("Cancel"), this))
{
    setObjectName(QStringLiteral("SearchStatus"));
    pbSearch->setObjectName(QStringLiteral("pbSearch"));
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setShortcut(QKeySequence(Qt::Key_Escape));
    btnCancel->setToolTip(QStringLiteral("Stop the search, keeping the lines found so far (Esc)"));
    pbSearch->setRange(0, ProgressSteps);
    pbSearch->setFormat(QStringLiteral("%p%"));

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(lblSearching);
    layout->addWidget(pbSearch, 1);
    layout->addWidget(btnCancel);

    // One timeout is enough for each search, as the widget then stays until SearchEnded.
    showDelay_.setSingleShot(true);
    showDelay_.setInterval(ShowDelayMs);
    connect(&showDelay_, &QTimer::timeout, this, &QWidget::show);
    hide();
}

void SearchStatus::SearchStarted()
{
    pbSearch->setValue(0);
    // Starting a timer that is already running begins its 333 ms anew.
    showDelay_.start();
}

void SearchStatus::SearchEnded()
{
    // Stopped as well as hidden: a timer left running would show the widget after a quick search
    // had ended.
    showDelay_.stop();
    hide();
}

void SearchStatus::ShowProgress(double fraction)
{
    // A fraction of 0.0006 rounds up to step 1; a plain cast would give 0.
    pbSearch->setValue(static_cast<int>(std::lround(fraction * ProgressSteps)));
}

}  // namespace zarvell
