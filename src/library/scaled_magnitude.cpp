/*
 * Scales and rounds a double in integer arithmetic, working on its bits so that no floating-point
 * step can add an error.
 */
#include "library/scaled_magnitude.h"

#include "library/bit_cast.h"

namespace zarvell {
namespace {

__extension__ using Uint128 = unsigned __int128;

}  // namespace

std::optional<std::uint64_t> ExactScaledMagnitude(double x, int decimals)
{
    const std::uint64_t bits = BitCast<std::uint64_t>(x) & ~(std::uint64_t{1} << 63);
    const auto field = static_cast<int>(bits >> 52);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    const std::uint64_t mantissa = field == 0 ? fraction : fraction | (std::uint64_t{1} << 52);
    // 1075 is the exponent bias 1023 plus the 52 fraction bits; subnormals share the exponent of
    // field 1.
    const int exponent = (field == 0 ? 1 : field) - 1075;
    const Uint128 scaled = static_cast<Uint128>(mantissa) * PowersOfTen[static_cast<std::size_t>(decimals)];
    if (exponent >= 0) {
        // An infinity has field 2047, so exponent 972, and ends here.
        if (exponent >= 63 || (scaled >> (63 - exponent)) != 0)
            return std::nullopt;
        return static_cast<std::uint64_t>(scaled << exponent);
    }
    const int shift = -exponent;
    // Below 2^-46 the figure times 10^9 is far below one half.
    if (shift >= 100)
        return 0;
    const Uint128 quotient = scaled >> shift;
    const Uint128 remainder = scaled - (quotient << shift);
    // For 0.5 with no decimals the remainder equals half the divisor, so the result is 1.
    const Uint128 rounded = quotient + (remainder >= (Uint128{1} << (shift - 1)) ? 1 : 0);
    if ((rounded >> 63) != 0)
        return std::nullopt;
    return static_cast<std::uint64_t>(rounded);
}

}  // namespace zarvell
