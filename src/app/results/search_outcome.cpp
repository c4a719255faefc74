/*
 * Words a search's outcome as one sentence and keeps the outcome itself in shown_, so that the
 * line can later be reworded or cleared according to its kind. Show fills the label, and Recount
 * goes back through it.
 */
#include "app/results/search_outcome.h"

namespace zarvell {

QString OutcomeText(const SearchOutcome& outcome)
{
    return QString::fromStdString(
        OutcomeSentence(outcome.How, outcome.Seconds, outcome.Detail.toStdString(), outcome.ListLine));
}

SearchOutcomeLine::SearchOutcomeLine(QWidget* parent) : QLabel(parent)
{
    setObjectName(QStringLiteral("lblSearchOutcome"));
    // Ignored: a long message must not widen the status bar, and with it the window.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // Plain text, so that a message holding < or & appears as it stands and is not read as markup.
    setTextFormat(Qt::PlainText);
    setTextInteractionFlags(Qt::TextSelectableByMouse);
}

void SearchOutcomeLine::Show(const SearchOutcome& outcome)
{
    shown_ = outcome;
    const QString text = OutcomeText(outcome);
    setText(text);
    setToolTip(text);
    show();
}

void SearchOutcomeLine::Recount(const std::function<QString(double seconds)>& counts)
{
    if (!shown_ || shown_->How != SearchOutcome::Kind::Completed)
        return;
    // A copy to change, since Show assigns to shown_: kind and seconds stay, the counts are worded
    // anew.
    SearchOutcome outcome = *shown_;
    outcome.Detail = counts(outcome.Seconds);
    Show(outcome);
}

void SearchOutcomeLine::ClearListError()
{
    if (shown_ && shown_->How == SearchOutcome::Kind::ListError)
        Clear();
}

void SearchOutcomeLine::Clear()
{
    shown_.reset();
    // QLabel's clear leaves the tool tip, which is emptied separately.
    clear();
    setToolTip({});
    hide();
}

}  // namespace zarvell
