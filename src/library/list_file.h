#pragma once

#include <string>
#include <string_view>

namespace zarvell {

// How reading a list file went; each shell words a failure its own way.
enum class ListFileStatus { Read, CannotOpen, TooLarge };

struct ListFileRead {
    ListFileStatus Status = ListFileStatus::Read;
    // The list text, every line end (CR LF, CR or LF) written as "\n"; empty on a failure.
    std::string Text;
};

// A resistor list file as the list text: UTF-8, with Windows-1252 for bytes that are not
// UTF-8; a file larger than ListFileCapacity is refused without reading on.
[[nodiscard]] ListFileRead ReadListFileText(const std::string& path);

// Writes the list text with CR LF line ends, through a temporary file renamed over the
// target, so a failed write leaves the old file whole. Throws what WriteFileAtomically throws.
void WriteListFileText(const std::string& path, std::string_view text);

}  // namespace zarvell
