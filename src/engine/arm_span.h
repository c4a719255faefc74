#pragma once

#include "engine/arrangement.h"
#include "engine/search_slots.h"
#include "library/checked_math.h"

namespace zarvell {

// How a combination's tolerances are judged: by the combined tolerance of each arm (series:
// the absolute tolerances add, which is exact; parallel: weighted by conductance, which
// understates a pair of different tolerances slightly), or at every corner of its parts'
// tolerances.
enum class CornerRule { CombinedTolerance, EveryCorner };

// The lowest and highest value an arm reaches over its parts' tolerances.
struct ArmSpan {
    double Low = 0.0;
    double High = 0.0;
};

// The spans of a divider's two arms.
struct DividerSpans {
    ArmSpan Top;
    ArmSpan Bottom;
};

// Value × (1 − Tol) and Value × (1 + Tol), each one checked product: the span the combined
// tolerance gives. Throws FloatError.
[[nodiscard]] inline ArmSpan ToleranceSpan(const TResistor& arm)
{
    return {fp::Mul(arm.Value, fp::Sub(1.0, arm.Tol)), fp::Mul(arm.Value, fp::Add(1.0, arm.Tol))};
}

// The arm with every member at the low end of its tolerance and with every member at the
// high end. An arm grows with each of its members, in series or in parallel, so these are
// its extremes over every corner of its parts' tolerances. Throws FloatError.
[[nodiscard]] ArmSpan CornerSpan(const ArmLayout& arm, const SearchSlots& slots);

// A tolerance that the arm reaches on both sides at every corner rule, for an arm of combined
// tolerance combinedTol whose parts are no wider than widestTol: under every corner an arm
// spans at least Value × (1 ± the result) (a parallel arm's high corner falls short of its
// combined tolerance, by at most a factor 1 − widestTol). Zero where no such bound is known.
[[nodiscard]] double SureTolerance(double combinedTol, double widestTol);

}  // namespace zarvell
