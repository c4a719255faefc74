/*
 * Shows a search's progress once the search has outlasted a short delay. SearchStarted arms a
 * timer whose timeout shows the widget; SearchEnded disarms it and hides the widget, whichever
 * state it was in. ShowProgress also moves the bar while the widget is hidden, so it appears with
 * the current value.
 */
#include "app/results/search_status.h"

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
      searchingLabel_(new QLabel(QStringLiteral("Searching..."), this)),
      progressBar_(new QProgressBar(this)),
      cancelButton_(new QPushButton(QStringLiteral("Cancel"), this))
{
    setObjectName(QStringLiteral("SearchStatus"));
    progressBar_->setObjectName(QStringLiteral("pbSearch"));
    cancelButton_->setObjectName(QStringLiteral("btnCancel"));
    cancelButton_->setShortcut(QKeySequence(Qt::Key_Escape));
    cancelButton_->setToolTip(QStringLiteral("Stop the search, keeping the lines found so far (Esc)"));
    progressBar_->setRange(0, ProgressSteps);
    progressBar_->setFormat(QStringLiteral("%p%"));

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(searchingLabel_);
    layout->addWidget(progressBar_, 1);
    layout->addWidget(cancelButton_);

    // A repeating timer would call show again every 333 ms.
    showDelay_.setSingleShot(true);
    showDelay_.setInterval(ShowDelayMs);
    connect(&showDelay_, &QTimer::timeout, this, &QWidget::show);
    hide();
}

void SearchStatus::SearchStarted()
{
    progressBar_->setValue(0);
    showDelay_.start();
}

void SearchStatus::SearchEnded()
{
    // Without this, a search that ends after 100 ms would still bring the widget up 233 ms later.
    showDelay_.stop();
    hide();
}

void SearchStatus::ShowProgress(double fraction)
{
    // Rounded to the nearest step: 0.4567 gives 457 of 1000.
    progressBar_->setValue(static_cast<int>(std::lround(fraction * ProgressSteps)));
}

}  // namespace zarvell
