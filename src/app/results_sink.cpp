/*
 * Gathers lines in pending_ and appends them to the memo 10,000 at a time, the rest when the sink
 * is destroyed, so the memo must outlive it.
 */
#include "app/results_sink.h"

#include <QPlainTextEdit>

namespace zarvell {
namespace {

constexpr qsizetype BatchLines = 10000;

std::string FullNotice(const TSeparators& separators)
{
    return "Stopped after " + FormatLine("%1.0n", {static_cast<double>(MaxResultLines)}, separators) +
           " lines, all the results area holds. Tighten the tolerance, fix a resistor, or run zarvell-cli, "
           "which prints every result.";
}

}  // namespace

TMemoResultSink::TMemoResultSink(QPlainTextEdit& memo, const TSeparators& separators)
    : memo_(memo), separators_(separators)
{
}

TMemoResultSink::~TMemoResultSink()
{
    Flush();
}

void TMemoResultSink::ClearResults()
{
    // Lines still waiting go as well, or they would turn up after the clear.
    pending_.clear();
    lines_ = 0;
    memo_.clear();
}

void TMemoResultSink::AddResult(std::string line)
{
    if (lines_ == MaxResultLines) {
        pending_.append(QString::fromStdString(FullNotice(separators_)));
        Flush();
        throw TResultsFull();
    }
    pending_.append(QString::fromStdString(line));
    ++lines_;
    if (pending_.size() >= BatchLines)
        Flush();
}

void TMemoResultSink::Flush()
{
    // Appending an empty text would still add a blank line to a memo that has text.
    if (pending_.isEmpty())
        return;
    memo_.appendPlainText(pending_.join(QLatin1Char('\n')));
    pending_.clear();
}

}  // namespace zarvell
