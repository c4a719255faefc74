#pragma once

#include "library/resistor.h"

// The combination engine: two resistors in series or in parallel, with the tolerance of
// the combination; the candidate and fixed slots; and the enumerators that present every
// ordered pair or triple of table entries to a calculator's evaluator.
namespace zarvell {

// A + B. The absolute tolerances add up. An invalid input gives 1 ohm at 50 %, not valid.
// Throws TFloatError when the values sum to zero while the tolerances differ.
[[nodiscard]] TResistor CombineSeries(const TResistor& A, const TResistor& B);

// A parallel to B. The tolerances are weighted by conductance; a member within 1e-10 ohm
// of zero shorts the pair. An invalid input gives 1 ohm at 50 %, not valid.
// Throws TFloatError when the conductances cancel (a value and its negative).
[[nodiscard]] TResistor CombineParallel(const TResistor& A, const TResistor& B);

}  // namespace zarvell
