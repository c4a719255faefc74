#pragma once

#include "library/checked_math.h"
#include "library/resistor.h"

// The combination engine: two resistors in series or in parallel, with the tolerance of
// the combination; the candidate and fixed slots; the enumerators that present every
// ordered pair or triple of table entries to a calculator's evaluator; and RunSearch,
// which either runs an enumerator (the literal search) or, from the same evaluator and
// the calculator's tests (SearchProblem), judges only the combinations whose values can
// pass, on all processors, and hands their lines to the sink in the same order (the fast
// search: run_search.h, fast/fast_search.h).
namespace zarvell {

// a + b. The absolute tolerances add up. An invalid input gives 1 ohm at 50 %, not valid.
// Throws FloatError when the values sum to zero while the tolerances differ.
[[nodiscard]] TResistor CombineSeries(const TResistor& a, const TResistor& b);

// a parallel to b. The tolerances are weighted by conductance; a member within 1e-10 ohm
// of zero shorts the pair. An invalid input gives 1 ohm at 50 %, not valid.
// Throws FloatError when the conductances cancel (a value and its negative).
[[nodiscard]] TResistor CombineParallel(const TResistor& a, const TResistor& b);

// The values of the two combinations alone, computed exactly as the rules above compute
// them, so a search can place a combination without its tolerance. ParallelValue is for
// members outside the near-zero band. Both are symmetric to the last bit.
[[nodiscard]] inline double SeriesValue(double a, double b) { return fp::Add(a, b); }

[[nodiscard]] inline double ParallelValue(double a, double b)
{
    return fp::Div(1.0, fp::Add(fp::Div(1.0, a), fp::Div(1.0, b)));
}

}  // namespace zarvell
