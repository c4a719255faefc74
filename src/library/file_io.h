#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zarvell {

// Replaces the file at path with bytes: they go to a new file in the same folder, which is
// flushed to disk and renamed over the target, so a failure leaves the old file whole.
// Throws ZarvellError("Unable to write to <path>") on any failure. A file that replaces
// another takes its permissions; a new one is readable by its owner only, or, Shared, as
// any new file is (what the umask allows): a list file is a document to pass on.
enum class NewFileAccess { OwnerOnly, Shared };
void WriteFileAtomically(const std::string& path, std::string_view bytes,
                         NewFileAccess newFile = NewFileAccess::OwnerOnly);

// The whole file, or nothing when it cannot be read. A file longer than maxBytes is read
// only a little past it, so the caller can refuse it without reading on: a device such as
// /dev/zero never ends.
[[nodiscard]] std::optional<std::string> ReadWholeFile(const std::string& path,
                                                       std::size_t maxBytes = std::string().max_size());

}  // namespace zarvell
