#pragma once

#include <string>
#include <string_view>

#include "library/number_format.h"

// Small physical figures as an engineer reads them: a few significant digits after a
// prefix that keeps them between 1 and 1000 ("36.00 µW", "2.525 mW", "1.500 W").
namespace zarvell {

// The decimals that write x with `significant` significant digits once it is rounded to
// them: 3 for 2.5252 at 4 digits, 2 for 9.99996 (which rounds to 10.00); never negative,
// so a figure with more whole digits keeps them all. Zero takes significant - 1.
[[nodiscard]] int SignificantDecimals(double x, int significant);

// x in `unit` with the prefix µ (below 1e-3), m (below 1) or none, rounded to `significant`
// digits in the given separators; a figure that rounds up to 1000 of a prefix takes the
// next ("1.000 mW", not "1000 µW"). Not a finite number: empty.
[[nodiscard]] std::string EngineeringText(double x, std::string_view unit, int significant,
                                          const NumberSeparators& separators);

}  // namespace zarvell
