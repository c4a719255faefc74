#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zarvell {

// Replaces the file at path with bytes: they go to a new file in the same folder, which is
// flushed to disk and renamed over the target, so a failure leaves the old file whole.
// Throws ZarvellError("Unable to write to <path>") on any failure.
void WriteFileAtomically(const std::string& path, std::string_view bytes);

// The whole file, or nothing when it cannot be read.
[[nodiscard]] std::optional<std::string> ReadWholeFile(const std::string& path);

}  // namespace zarvell
