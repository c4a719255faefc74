#pragma once

#include <string>

#include "engine/search_problem.h"
#include "library/number_format.h"

namespace zarvell {

// What the three calculators' search problems share: their working values, the
// arrangement and the separators of their lines, and Evaluate and EvaluateRecord as the
// one Judge of Calculator (which fills the record only when given one). Judge is reached
// without a second virtual call: it runs for every combination.
template <class Calculator, class Work>
class CalculatorProblem : public SearchProblem {
public:
    CalculatorProblem(const Work& work, ArrangementKind arrangement, const NumberSeparators& separators)
        : work_(work), arrangement_(arrangement), separators_(separators)
    {
    }

    ArrangementKind Arrangement() const final { return arrangement_; }

    bool Evaluate(const SearchSlots& slots, std::string& out) const final
    {
        return static_cast<const Calculator&>(*this).Judge(slots, out, nullptr);
    }

    bool EvaluateRecord(const SearchSlots& slots, std::string& out, ResultRecord& record) const final
    {
        return static_cast<const Calculator&>(*this).Judge(slots, out, &record);
    }

protected:
    const Work& work_;
    ArrangementKind arrangement_;
    const NumberSeparators& separators_;
};

}  // namespace zarvell
