/*
 * Turns a variable's text into a thread count, keeping "not set" apart from "set wrongly".
 */
#include "cli/search_threads.h"

#include <charconv>
#include <string>

#include "cli/cli_options.h"

namespace zarvell {

std::optional<unsigned> SearchThreadsFrom(const char* value)
{
    if (value == nullptr || *value == '\0')
        return std::nullopt;
    const std::string_view text(value);
    unsigned threads = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), threads);
    // Parsing stops at the first unusable character, so "4x" yields 4 and only the end check
    // rejects it.
    if (error != std::errc() || end != text.data() + text.size() || threads == 0)
        throw UsageError(std::string(SearchThreadsVariable) + " takes a whole number of threads from 1 up, not '" +
                         std::string(text) + "'");
    return threads;
}

}  // namespace zarvell
