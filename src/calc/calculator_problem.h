#pragma once

#include "engine/search_problem.h"
#include "library/number_format.h"

namespace zarvell {

// What the three calculators' search problems share: their working values, the
// arrangement and the separators of their lines.
template <class Work>
class CalculatorProblem : public SearchProblem {
public:
    CalculatorProblem(const Work& work, ArrangementKind arrangement, const NumberSeparators& separators)
        : work_(work), arrangement_(arrangement), separators_(separators)
    {
    }

    ArrangementKind Arrangement() const final { return arrangement_; }

protected:
    const Work& work_;
    ArrangementKind arrangement_;
    const NumberSeparators& separators_;
};

}  // namespace zarvell
