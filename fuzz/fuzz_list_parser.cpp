// Any bytes as a list file: decoded, parsed and reported, or refused with a message.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "library/list_text.h"
#include "library/values_considered.h"
#include "library/zarvell_error.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text =
        zarvell::NormalizeLineBreaks(zarvell::DecodeText({reinterpret_cast<const char*>(data), size}));
    zarvell::CandidateTable table;
    std::vector<std::string> report;
    for (const zarvell::NumberSeparators& separators : {zarvell::NumberSeparators{".", ","}, zarvell::NumberSeparators{",", "."}}) {
        try {
            zarvell::ListValuesConsidered(text, table, separators, report);
        } catch (const zarvell::ZarvellError&) {
        }
    }
    return 0;
}
