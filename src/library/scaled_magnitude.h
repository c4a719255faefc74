#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace zarvell {

inline constexpr std::array<std::uint64_t, 10> PowersOfTen = {1,      10,      100,      1000,      10000,
                                                              100000, 1000000, 10000000, 100000000, 1000000000};
inline constexpr int MaxExactDecimals = 9;

// |x| × 10^decimals (decimals 0 to MaxExactDecimals) rounded to an integer, an exact tie
// away from zero, when that is below 2^63; nothing otherwise (nor for an infinity). A double
// is m × 2^e with an integer m below 2^53, so m × 10^decimals is an exact integer and the
// rounding is exact too: the figures FixedDigits and the result lines write.
[[nodiscard]] std::optional<std::uint64_t> ExactScaledMagnitude(double x, int decimals);

}  // namespace zarvell
