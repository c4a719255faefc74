// Any bytes as a command line, arguments separated by NUL bytes.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "cli/cli_options.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::vector<std::string_view> args;
    // "<=" keeps the empty argument after a final NUL: "a\0" gives "a" and "", and no bytes give
    // one empty argument.
    for (std::size_t start = 0; start <= bytes.size();) {
        const std::size_t end = std::min(bytes.find('\0', start), bytes.size());
        args.push_back(bytes.substr(start, end - start));
        start = end + 1;
    }
    // A usage error is an expected refusal; another exception escapes and ends the run.
    try {
        (void)zarvell::ParseCliOptions(args);
    } catch (const zarvell::UsageError&) {
    }
    return 0;
}
