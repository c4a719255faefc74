#pragma once

#include "engine/search_problem.h"
#include "library/number_format.h"

namespace zarvell {

// What the three calculators' search problems share: their working values, the
// arrangement and the separators of their lines.
template <class WorkValues>
class CalculatorProblem : public SearchProblem {
public:
    CalculatorProblem(const WorkValues& work, ArrangementKind arrangement, const NumberSeparators& separators)
        : Work(work), Separators(separators), arrangement_(arrangement)
    {
    }

    ArrangementKind Arrangement() const final { return arrangement_; }

protected:
    const WorkValues& Work;
    const NumberSeparators& Separators;

private:
    ArrangementKind arrangement_;
};

}  // namespace zarvell
