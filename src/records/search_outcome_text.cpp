/*
 * Words the status line for a search that is running, finished or stopped. FoundCountsText and
 * CombinationsText make the detail that OutcomeSentence wraps for a completed or cancelled search,
 * so that text is built first and passed in. Nothing here keeps state between calls.
 */
#include "records/search_outcome_text.h"

#include "library/zarvell_error.h"
#include "records/results_queue.h"

namespace zarvell {
namespace {

std::string Seconds(double seconds) { return FixedDigits(seconds, 2); }

std::string AsSentence(std::string_view message) { return WithFullStop(std::string(message)); }

std::string Counted(double count, const NumberSeparators& separators)
{
    // A double holds whole counts exactly up to 2^53.
    return FormatLine("%1.0n", {count}, separators);
}

std::string ListErrorText(std::string_view message, std::size_t listLine)
{
    if (listLine == 0)
        return "Stopped by an error in the list: " + AsSentence(message);
    return "Stopped by an error in line " + std::to_string(listLine) + " of the list.";
}

}  // namespace

std::string OutcomeSentence(OutcomeKind kind, double seconds, std::string_view detail, std::size_t listLine)
{
    switch (kind) {
    case OutcomeKind::Completed:
        return std::string(detail);
    case OutcomeKind::Unreachable:
        return "No combination passes: " + AsSentence(detail);
    case OutcomeKind::Cancelled:
        return "Search cancelled after " + Seconds(seconds) + " s, with " + std::string(detail) +
               " found before the cancel.";
    case OutcomeKind::InputCheck:
        return "Stopped by the input check: " + AsSentence(detail);
    case OutcomeKind::Failed:
        return "Search stopped by an error after " + Seconds(seconds) + " s: " + AsSentence(detail);
    case OutcomeKind::ListError:
        return ListErrorText(detail, listLine);
    }
    // Reached only by a value outside the enum; with no default case, compilers can warn when a
    // new kind is not handled.
    return {};
}

std::string FoundCountsText(std::uint64_t found, std::size_t kept, std::size_t shown, bool textFull, double seconds,
                            const NumberSeparators& separators)
{
    // Tested before textFull, so an empty result never gets the wording about the table's best.
    if (found == 0)
        return "No combination passes: widen the tolerance or add values";
    // Starts with a comma but ends without one, so the last return adds the closing comma. At the
    // text limit, 250,000 found, 100,000 kept and 40,000 shown end in "the best 100,000 of
    // 250,000, 40,000 shown".
    const std::string hidden = shown < kept ? ", " + Counted(static_cast<double>(shown), separators) + " shown" : "";
    if (textFull)
        return "Stopped at the " + Counted(MaxResultLines, separators) + "-line limit of the text; the table holds the best " +
               Counted(static_cast<double>(kept), separators) + " of " + Counted(static_cast<double>(found), separators) +
               hidden;
    return Counted(static_cast<double>(found), separators) + (found == 1 ? " combination" : " combinations") +
           " found" + hidden + (hidden.empty() ? "" : ",") + " in " + FormatLine("%1.2f", {seconds}, separators) + " s";
}

std::string RunningSentence(std::uint64_t found, double seconds, const NumberSeparators& separators)
{
    return "Searching… " + CombinationsText(found, separators) + " found in " + Seconds(seconds) + " s";
}

std::string CombinationsText(std::uint64_t count, const NumberSeparators& separators)
{
    // Only exactly 1 is singular; 0 gives "0 combinations".
    return Counted(static_cast<double>(count), separators) + (count == 1 ? " combination" : " combinations");
}

}  // namespace zarvell
