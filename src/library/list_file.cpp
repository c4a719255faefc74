/*
 * Moves list text between disk and memory, with "\n" line ends in memory and CR LF on disk.
 */
#include "library/list_file.h"

#include "library/file_io.h"
#include "library/list_text.h"

namespace zarvell {
namespace {

// Expects bare "\n" breaks: a CR LF already in the text would become CR CR LF, so
// WriteListFileText normalizes first.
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

ListFileRead ReadListFileText(const std::string& path)
{
    const auto bytes = ReadWholeFile(path, ListFileCapacity);
    if (!bytes)
        return {ListFileStatus::CannotOpen, {}};
    if (bytes->size() > ListFileCapacity)
        return {ListFileStatus::TooLarge, {}};
    return {ListFileStatus::Read, NormalizeLineBreaks(DecodeText(*bytes))};
}

void WriteListFileText(const std::string& path, std::string_view text)
{
    WriteFileAtomically(path, WithCrLf(NormalizeLineBreaks(text)), NewFileAccess::Shared);
}

}  // namespace zarvell
