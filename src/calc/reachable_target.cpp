#include "calc/reachable_target.h"

namespace zarvell {

// Written as !(x > 0) so that NaN counts as unreachable too.
std::optional<std::string> UnreachableRatio(double ratio)
{
    if (!(ratio > 0.0) || !(ratio < 1.0))
        return "the ratio of a divider always lies between 0 and 1";
    return std::nullopt;
}

std::optional<std::string> UnreachableValue(double ohms)
{
    if (!(ohms > 0.0))
        return "a combination of resistors always has a value above 0";
    return std::nullopt;
}

}  // namespace zarvell
