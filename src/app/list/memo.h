#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include <QString>

class QPlainTextEdit;
class QWidget;

namespace zarvell {

// A memo of the window: fixed-pitch font, word wrap, a vertical scroll bar only. A
// read-only memo keeps a cursor for the keyboard to move and select with.
[[nodiscard]] QPlainTextEdit* MakeMemo(const QString& name, bool readOnly, QWidget* parent);

// The memo's text exactly as typed or loaded, lines separated by "\n". (The editor's own
// plain-text export would turn no-break spaces into spaces.)
[[nodiscard]] QString MemoText(const QPlainTextEdit& memo);

// Replaces the whole text as one step that the memo's undo takes back, and puts the cursor
// at the start.
void ReplaceMemoText(QPlainTextEdit& memo, const QString& text);

// Inserts whole lines (text ending in a line break) at the cursor as one step that the
// memo's undo takes back: at the start of the cursor's line when it stands there, else at
// the start of the next line. The cursor ends after them; selected text stays.
void InsertMemoLines(QPlainTextEdit& memo, const QString& lines);

// Selects the whole of a line (counting from 1, lines as MemoText separates them, without
// the line break) and scrolls it into view. A line beyond the text selects nothing.
void SelectMemoLine(QPlainTextEdit& memo, std::size_t lineNumber);

// Replaces the memo's text with these lines.
void SetMemoLines(QPlainTextEdit& memo, const std::vector<std::string>& lines);

}  // namespace zarvell
