#pragma once

#include <cstring>
#include <type_traits>

namespace zarvell {

// The bits of `from` read as a To, as std::bit_cast does (which the WebAssembly build's
// C++ library lacks): the same bits, not a converted value.
template <class To, class From>
    requires(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<To> && std::is_trivially_copyable_v<From>)
[[nodiscard]] To BitCast(const From& from)
{
    To to;
    std::memcpy(&to, &from, sizeof to);
    return to;
}

}  // namespace zarvell
