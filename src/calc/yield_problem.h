#pragma once

#include "calc/build_model.h"
#include "calc/temperature_drift.h"
#include "calc/yield_settings.h"

namespace zarvell {

// A calculator's search with a minimum yield: a combination whose worst case fails is
// listed too when that share of its builds passes, and each record carries its yield. The
// fast search then prunes only combinations of which no build can pass.
class YieldProblem final : public SearchProblem {
public:
    YieldProblem(const SearchProblem& problem, const ListableByYield& model, const DriftedParts& parts,
                 const YieldSettings& yield);

    [[nodiscard]] ArrangementKind Arrangement() const override { return problem_.Arrangement(); }
    [[nodiscard]] bool Evaluate(const SearchSlots& slots, std::string& out, ResultRecord* record) const override;
    [[nodiscard]] FailedTestBits FailedTests(ArmSide side, const TResistor& arm,
                                             const TResistor& other) const override;
    [[nodiscard]] bool AllowsPruning() const override;

private:
    [[nodiscard]] TResistor BoundingArm(const TResistor& arm) const;
    [[nodiscard]] bool SomeBuildMayPass(const SearchSlots& slots) const;

    const SearchProblem& problem_;
    const ListableByYield& model_;
    const DriftedParts& parts_;
    YieldSettings yield_;
    // The widest tolerance of any part the search may place.
    double widestTol_ = 0.0;
};

}  // namespace zarvell
