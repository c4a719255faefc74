/*
 * Reads a list file into text with "\n" breaks and writes it back with CR LF, reporting failures
 * as ZarvellError. Reading is bounded by MemoCapacity, and writing goes through QSaveFile, which
 * replaces the target only on commit.
 */
#include "app/list_file.h"

#include <string>
#include <string_view>

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include "library/list_text.h"
#include "library/zarvell_error.h"

namespace zarvell {
namespace {

[[noreturn]] void Fail(const char* what, const QString& path)
{
    throw ZarvellError(what + QDir::toNativeSeparators(path).toStdString());
}

// Expects breaks already reduced to "\n", since "\r\n" would become "\r\r\n"; WriteListFile
// normalizes first. "10\n22" becomes "10\r\n22".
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
    // A failed read can return a short or empty array, which would otherwise pass for a short
    // list.
    if (file.error() != QFileDevice::NoError)
        Fail("Cannot open file ", path);
    if (bytes.size() > MemoCapacity)
        throw ZarvellError("Text exceeds memo capacity");
    const std::string_view raw(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    return QString::fromStdString(NormalizeLineBreaks(DecodeText(raw)));
}

void WriteListFile(const QString& path, const QString& text)
{
    const QByteArray bytes = QByteArray::fromStdString(WithCrLf(NormalizeLineBreaks(text.toStdString())));
    QSaveFile file(path);
    // The tests run in order, so commit is reached only after a complete write; otherwise the
    // temporary file is discarded.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        Fail("Cannot create file ", path);
}

}  // namespace zarvell
