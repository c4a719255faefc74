#pragma once

#include "calc/temperature_drift.h"
#include "engine/search_problem.h"
#include "library/number_format.h"

namespace zarvell {

// What the three calculators' search problems share: their working values, the
// arrangement, the separators of their lines and the parts as searched under drift.
template <class WorkValues>
class CalculatorProblem : public SearchProblem {
public:
    CalculatorProblem(const WorkValues& work, ArrangementKind arrangement, const NumberSeparators& separators,
                      const DriftedParts& parts)
        : Work(work), Separators(separators), Parts(parts), arrangement_(arrangement)
    {
    }

    ArrangementKind Arrangement() const final { return arrangement_; }

protected:
    const WorkValues& Work;
    const NumberSeparators& Separators;
    const DriftedParts& Parts;

private:
    ArrangementKind arrangement_;
};

}  // namespace zarvell
