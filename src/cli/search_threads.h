#pragma once

#include <optional>
#include <string_view>

namespace zarvell {

// The threads a search may judge combinations on, from the ZARVELL_THREADS environment
// variable: a whole number from 1 up (1 runs the search on the calling thread alone, as the
// browser does); nothing when it is unset or empty, which lets the search take one per
// processor. Throws UsageError for other text.
[[nodiscard]] std::optional<unsigned> SearchThreadsFrom(const char* value);

inline constexpr char SearchThreadsVariable[] = "ZARVELL_THREADS";

}  // namespace zarvell
