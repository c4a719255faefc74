#pragma once

#include <cstddef>
#include <functional>
#include <optional>

#include <QLabel>
#include <QString>

#include "records/search_outcome_text.h"

namespace zarvell {

// How the last Calculate ended.
struct SearchOutcome {
    using Kind = OutcomeKind;

    Kind How = Kind::Completed;
    double Seconds = 0.0;
    // Completed: the results area's counts; Unreachable: why no combination can meet the
    // target; Cancelled: the combinations found before the cancel, counted
    // ("12,345 combinations"); InputCheck: the reason the check gives; Failed and
    // ListError: the error's message as the core words it.
    QString Detail;
    // The line of the list that stopped the parse, counting from 1; 0 when not known.
    std::size_t ListLine = 0;
};

// The status line's sentence for an outcome.
[[nodiscard]] QString OutcomeText(const SearchOutcome& outcome);

// The status bar's permanent line on the last Calculate: it stays until the next one
// starts. Long sentences are cut at the line's end and shown whole in its tool tip.
class SearchOutcomeLine final : public QLabel {
    Q_OBJECT

public:
    explicit SearchOutcomeLine(QWidget* parent = nullptr);

    void Show(const SearchOutcome& outcome);
    // Tells a completed search's counts again, as counts(seconds) words them now; any other
    // outcome stays as it is.
    void Recount(const std::function<QString(double seconds)>& counts);
    void Clear();
    // Clears the line if it tells of an error in the list, which another list replaced.
    void ClearListError();

private:
    std::optional<SearchOutcome> shown_;
};

}  // namespace zarvell
