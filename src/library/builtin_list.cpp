#include "library/builtin_list.h"

namespace zarvell {

// Seven ranges of stock values; only the first is switched on. A range is switched on by
// removing the ";" in front of its "begin" line.
std::string_view BuiltinResistorList()
{
    // builtin_list.reslist's bytes, written into the build folder by cmake/embed_bytes.cmake.
    static constexpr char Text[] = {
#include "library/builtin_list.reslist.inc"
    };
    return {Text, sizeof Text};
}

}  // namespace zarvell
