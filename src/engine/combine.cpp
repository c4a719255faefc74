#include "engine/combine.h"

#include "library/checked_math.h"

namespace zarvell {
namespace {

constexpr TResistor InvalidCombination{1.0, 0.5, false};
constexpr double NearZero = 1e-10;

bool IsNearZero(double value) { return value > -NearZero && value < NearZero; }

}  // namespace

TResistor CombineSeries(const TResistor& A, const TResistor& B)
{
    if (!A.Valid || !B.Valid)
        return InvalidCombination;
    TResistor result{SeriesValue(A.Value, B.Value), A.Tol, true};
    if (A.Tol != B.Tol)
        result.Tol = fp::Div(fp::Add(fp::Mul(A.Tol, A.Value), fp::Mul(B.Tol, B.Value)), result.Value);
    return result;
}

TResistor CombineParallel(const TResistor& A, const TResistor& B)
{
    if (!A.Valid || !B.Valid)
        return InvalidCombination;
    if (IsNearZero(A.Value) || IsNearZero(B.Value))
        return {0.0, 0.0, true};
    TResistor result{ParallelValue(A.Value, B.Value), A.Tol, true};
    if (A.Tol != B.Tol)
        result.Tol = fp::Div(fp::Add(fp::Div(A.Tol, A.Value), fp::Div(B.Tol, B.Value)), fp::Div(1.0, result.Value));
    return result;
}

}  // namespace zarvell
