#pragma once

#include <array>
#include <cstddef>

namespace zarvell {

// The arrays' elements, one after another, as one array made at compile time.
template <class T, std::size_t... N>
constexpr std::array<T, (N + ...)> JoinedArrays(const std::array<T, N>&... parts)
{
    std::array<T, (N + ...)> joined{};
    std::size_t at = 0;
    ((([&] {
         for (const T& element : parts)
             joined[at++] = element;
     })()),
     ...);
    return joined;
}

}  // namespace zarvell
