#include "app/results/results_memo.h"

#include <QPlainTextEdit>

namespace zarvell {

void AppendResults(QPlainTextEdit& memo, const QueuedResults& results)
{
    if (results.Cleared)
        memo.clear();
    if (results.Lines.empty())
        return;
    // Without the last line's '\n': the editor starts each appended block on a line of its own.
    const std::string_view lines(results.Lines.data(), results.Lines.size() - 1);
    memo.appendPlainText(QString::fromUtf8(lines.data(), static_cast<qsizetype>(lines.size())));
}

}  // namespace zarvell
