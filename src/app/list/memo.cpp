/*
 * Makes the window's plain-text memos and moves text in and out of them through their documents.
 * The editing functions work on a QTextCursor of their own, so the visible cursor moves as asked
 * only once it is set on the memo. ReplaceMemoText and InsertMemoLines leave a step to undo, while
 * SetMemoLines starts the memo afresh.
 */
#include "app/list/memo.h"

#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTextCursor>

namespace zarvell {

QPlainTextEdit* MakeMemo(const QString& name, bool readOnly, QWidget* parent)
{
    auto* memo = new QPlainTextEdit(parent);
    memo->setObjectName(name);
    // setReadOnly sets the interaction flags itself, so it has to run before they are widened
    // below.
    memo->setReadOnly(readOnly);
    // A read-only memo still takes the keyboard: a cursor to move (Ctrl+Home, Ctrl+End) and
    // to select with, for copying.
    if (readOnly)
        memo->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    memo->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    return memo;
}

QString MemoText(const QPlainTextEdit& memo)
{
    // The raw text marks a break between blocks with U+2029 and one inside a block with U+2028.
    QString text = memo.document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return text;
}

void ReplaceMemoText(QPlainTextEdit& memo, const QString& text)
{
    QTextCursor cursor(memo.document());
    cursor.beginEditBlock();
    // Inserting over a selection of the whole document keeps the undo history, which setPlainText
    // would clear.
    cursor.select(QTextCursor::Document);
    cursor.insertText(text);
    cursor.endEditBlock();
    memo.moveCursor(QTextCursor::Start);
}

void InsertMemoLines(QPlainTextEdit& memo, const QString& lines)
{
    QTextCursor cursor = memo.textCursor();
    cursor.clearSelection();
    cursor.beginEditBlock();
    // Inside the last line there is no next block to move to, so a break is added first: "47\n"
    // inserted at the end of "10\n22" gives "10\n22\n47\n".
    if (!cursor.atBlockStart() && !cursor.movePosition(QTextCursor::NextBlock)) {
        cursor.movePosition(QTextCursor::EndOfBlock);
        cursor.insertText(QStringLiteral("\n"));
    }
    cursor.insertText(lines);
    cursor.endEditBlock();
    memo.setTextCursor(cursor);
    memo.ensureCursorVisible();
}

// Positions in MemoText are positions in the document: each break it writes as "\n" is one
// character there too.
void SelectMemoLine(QPlainTextEdit& memo, std::size_t lineNumber)
{
    const QString text = MemoText(memo);
    qsizetype start = 0;
    for (std::size_t line = 1; line < lineNumber; ++line) {
        const qsizetype end = text.indexOf(QLatin1Char('\n'), start);
        if (end < 0)
            return;
        start = end + 1;
    }
    if (lineNumber == 0 || start >= text.size())
        return;
    const qsizetype end = text.indexOf(QLatin1Char('\n'), start);
    QTextCursor cursor(memo.document());
    cursor.setPosition(static_cast<int>(start));
    cursor.setPosition(static_cast<int>(end < 0 ? text.size() : end), QTextCursor::KeepAnchor);
    memo.setTextCursor(cursor);
    memo.ensureCursorVisible();
}

void SetMemoLines(QPlainTextEdit& memo, const std::vector<std::string>& lines)
{
    QStringList text;
    text.reserve(static_cast<qsizetype>(lines.size()));
    for (const std::string& line : lines)
        text.append(QString::fromStdString(line));
    memo.setPlainText(text.join(QLatin1Char('\n')));
}

}  // namespace zarvell
