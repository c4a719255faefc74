#pragma once

namespace zarvell {

// How far x lies from target, in per cent of target. Where that is no finite number
// (a target of 0 with x elsewhere, or a quotient beyond the range of a double) the result
// is NaN, which result lines print as "n/a". x equal to target is always 0 %.
[[nodiscard]] double DeviationPercent(double x, double target);

}  // namespace zarvell
