#include "app/results/search_outcome.h"

#include "library/zarvell_error.h"

namespace zarvell {
namespace {

QString Seconds(double seconds) { return QString::number(seconds, 'f', 2); }

QString AsSentence(const QString& message) { return QString::fromStdString(WithFullStop(message.toStdString())); }

QString ListErrorText(const SearchOutcome& outcome)
{
    if (outcome.ListLine == 0)
        return QStringLiteral("Stopped by an error in the list: %1").arg(AsSentence(outcome.Detail));
    return QStringLiteral("Stopped by an error in line %1 of the list.").arg(outcome.ListLine);
}

}  // namespace

QString OutcomeText(const SearchOutcome& outcome)
{
    switch (outcome.How) {
    case SearchOutcome::Kind::Completed:
        return outcome.Detail;
    case SearchOutcome::Kind::Unreachable:
        return QStringLiteral("No combination passes: %1").arg(AsSentence(outcome.Detail));
    case SearchOutcome::Kind::Cancelled:
        return QStringLiteral("Search cancelled after %1 s, with %2 found before the cancel.")
            .arg(Seconds(outcome.Seconds), outcome.Detail);
    case SearchOutcome::Kind::InputCheck:
        return QStringLiteral("Stopped by the PSU input check: %1").arg(AsSentence(outcome.Detail));
    case SearchOutcome::Kind::Failed:
        return QStringLiteral("Search stopped by an error after %1 s: %2")
            .arg(Seconds(outcome.Seconds), AsSentence(outcome.Detail));
    case SearchOutcome::Kind::ListError:
        return ListErrorText(outcome);
    }
    return {};
}

SearchOutcomeLine::SearchOutcomeLine(QWidget* parent) : QLabel(parent)
{
    setObjectName(QStringLiteral("lblSearchOutcome"));
    // Ignored: a long message must not widen the status bar, and with it the window.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    setTextFormat(Qt::PlainText);
    setTextInteractionFlags(Qt::TextSelectableByMouse);
}

void SearchOutcomeLine::Show(const SearchOutcome& outcome)
{
    shown_ = outcome.How;
    const QString text = OutcomeText(outcome);
    setText(text);
    setToolTip(text);
    show();
}

void SearchOutcomeLine::ClearListError()
{
    if (shown_ == SearchOutcome::Kind::ListError)
        Clear();
}

void SearchOutcomeLine::Clear()
{
    shown_.reset();
    clear();
    setToolTip({});
    hide();
}

}  // namespace zarvell
