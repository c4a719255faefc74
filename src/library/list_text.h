#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zarvell {

// The largest list file the window and zarvell-cli read. The largest table a list can give
// (100,001 entries) is a few megabytes of text; beyond this a file is not a list (or is a
// device that never ends).
inline constexpr std::size_t ListFileCapacity = std::size_t{64} * 1024 * 1024;

// The lines of a text as a memo holds them: CR LF, a lone CR and a lone LF each end a
// line, and a break at the very end of the text does not start another line.
[[nodiscard]] std::vector<std::string_view> SplitLines(std::string_view text);

// The same text with every line break written as "\n".
[[nodiscard]] std::string NormalizeLineBreaks(std::string_view text);

// File bytes as UTF-8 text: valid UTF-8 is kept, and each byte that is not part of a
// valid UTF-8 sequence is read as Windows-1252. A leading UTF-8 byte-order mark is dropped.
[[nodiscard]] std::string DecodeText(std::string_view bytes);

}  // namespace zarvell
