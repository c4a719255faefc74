#include "app/list/list_file.h"

#include <string>
#include <string_view>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "library/file_io.h"
#include "library/list_text.h"
#include "library/zarvell_error.h"

namespace zarvell {
namespace {

[[noreturn]] void Fail(const char* what, const QString& path)
{
    throw ZarvellError(what + QDir::toNativeSeparators(path).toStdString());
}

std::string WithCrLf(const std::string& text)
{
    std::string out;
    out.reserve(text.size() + text.size() / 16);
    for (const char c : text) {
        if (c == '\n')
            out += '\r';
        out += c;
    }
    return out;
}

// Neither a device nor another special file (for root even /dev/full) is ever replaced by
// a plain file.
bool IsSpecialFile(const QString& path)
{
    const QFileInfo target(path);
    return target.exists() && !target.isFile() && !target.isDir();
}

}  // namespace

QString ReadListFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        Fail("Cannot open file ", path);
    if (file.size() > MemoCapacity)
        throw ZarvellError("Text exceeds memo capacity");
    // Reading one byte past the capacity catches files whose size is not known up front.
    const QByteArray bytes = file.read(MemoCapacity + 1);
    if (file.error() != QFileDevice::NoError)
        Fail("Cannot open file ", path);
    if (bytes.size() > MemoCapacity)
        throw ZarvellError("Text exceeds memo capacity");
    const std::string_view raw(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    return QString::fromStdString(NormalizeLineBreaks(DecodeText(raw)));
}

void WriteListFile(const QString& path, const QString& text)
{
    if (IsSpecialFile(path))
        Fail("Cannot create file ", path);
    // Written as exports are, so a new list gets the mode the umask gives any new file.
    try {
        WriteFileAtomically(QFile::encodeName(path).toStdString(), WithCrLf(NormalizeLineBreaks(text.toStdString())));
    } catch (const ZarvellError&) {
        Fail("Cannot create file ", path);
    }
}

}  // namespace zarvell
