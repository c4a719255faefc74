#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zarvell {

// Who may read a file that is written where none was: everyone the umask allows, as with
// any program's new files (0644 under 0022), or its owner alone (0600).
enum class NewFileAccess { Shared, Private };

// Replaces the file at path with bytes: they go to a new file in the same folder, which is
// flushed to disk and renamed over the target, so a failure leaves the old file whole.
// A file that is replaced keeps its mode; a new one gets the mode access says.
// Throws ZarvellError("Unable to write to <path>") on any failure.
void WriteFileAtomically(const std::string& path, std::string_view bytes,
                         NewFileAccess access = NewFileAccess::Shared);

// The whole file, or nothing when it cannot be read. A file longer than maxBytes is read
// only a little past it, so the caller can refuse it without reading on: a device such as
// /dev/zero never ends.
[[nodiscard]] std::optional<std::string> ReadWholeFile(const std::string& path,
                                                       std::size_t maxBytes = std::string().max_size());

}  // namespace zarvell
