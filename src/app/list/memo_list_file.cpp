/*
 * Reads and writes the memo's list files through the library, turning its status values and errors
 * into messages that suit the window. Paths and text cross over as UTF-8 std::string.
 */
#include "app/list/memo_list_file.h"

#include <string>

#include <QDir>

#include "library/list_file.h"
#include "library/zarvell_error.h"

namespace zarvell {
namespace {

[[noreturn]] void Fail(const char* what, const QString& path)
{
    throw ZarvellError(what + QDir::toNativeSeparators(path).toStdString());
}

}  // namespace

QString ReadListFile(const QString& path)
{
    ListFileRead read = ReadListFileText(path.toStdString());
    // Fail does not return, so its case needs no break.
    switch (read.Status) {
    case ListFileStatus::CannotOpen:
        Fail("Cannot open file ", path);
    case ListFileStatus::TooLarge:
        throw ZarvellError("Text exceeds memo capacity");
    case ListFileStatus::Read:
        break;
    }
    return QString::fromStdString(read.Text);
}

void WriteListFile(const QString& path, const QString& text)
{
    try {
        WriteListFileText(path.toStdString(), text.toStdString());
    } catch (const ZarvellError&) {
        // The library's own message is replaced by one that names the path in the platform's
        // notation.
        Fail("Cannot create file ", path);
    }
}

}  // namespace zarvell
