/*
 * Works out the value and tolerance of a pair of resistors, taking the value from the header's
 * inline helpers so that value-only callers get the same bits.
 */
#include "engine/combine.h"

#include "library/checked_math.h"

namespace zarvell {
namespace {

constexpr TResistor InvalidCombination{1.0, 0.5, false};
constexpr double NearZero = 1e-10;

bool IsNearZero(double value) { return value > -NearZero && value < NearZero; }

}  // namespace

TResistor CombineSeries(const TResistor& a, const TResistor& b)
{
    if (!a.Valid || !b.Valid)
        return InvalidCombination;
    TResistor result{SeriesValue(a.Value, b.Value), a.Tol, true};
    // Equal tolerances are kept as they are, free of rounding; 100 ohm at 0.01 with 300 ohm at
    // 0.05 gives (1 + 15) / 400 = 0.04.
    if (a.Tol != b.Tol)
        result.Tol = fp::Div(fp::Add(fp::Mul(a.Tol, a.Value), fp::Mul(b.Tol, b.Value)), result.Value);
    return result;
}

TResistor CombineParallel(const TResistor& a, const TResistor& b)
{
    if (!a.Valid || !b.Valid)
        return InvalidCombination;
    if (IsNearZero(a.Value) || IsNearZero(b.Value))
        return {0.0, 0.0, true};
    TResistor result{ParallelValue(a.Value, b.Value), a.Tol, true};
    if (a.Tol != b.Tol)
        result.Tol = fp::Div(fp::Add(fp::Div(a.Tol, a.Value), fp::Div(b.Tol, b.Value)), fp::Div(1.0, result.Value));
    return result;
}

}  // namespace zarvell
