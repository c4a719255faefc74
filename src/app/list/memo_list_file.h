#pragma once

#include <QString>
#include <QtGlobal>

#include "library/list_text.h"

namespace zarvell {

// The largest list file the resistor memo takes.
inline constexpr qint64 MemoCapacity = static_cast<qint64>(ListFileCapacity);

// A resistor list file's text as the memo holds it: every line end (CR LF, CR or LF)
// becomes "\n"; UTF-8, with Windows-1252 for bytes that are not UTF-8, as zarvell-cli
// reads it. Throws ZarvellError "Cannot open file <path>" or "Text exceeds memo capacity".
[[nodiscard]] QString ReadListFile(const QString& path);

// Writes text with CR LF line ends, UTF-8, through a temporary file renamed over the
// target, so a failed write leaves the old file whole. Throws ZarvellError
// "Cannot create file <path>".
void WriteListFile(const QString& path, const QString& text);

}  // namespace zarvell
