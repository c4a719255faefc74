#pragma once

#include <atomic>
#include <string>

#include "engine/arrangement.h"
#include "engine/search_problem.h"

namespace zarvell::testing {

// A search problem for engine tests: a combination passes when each arm's nominal value
// lies in its range (the top range alone for the resistor-value arrangements), and its
// line names the three candidates. Counts the combinations it judges.
class RangeProblem : public SearchProblem {
public:
    struct Range {
        double Low;
        double High;
    };

    RangeProblem(ArrangementKind arrangement, Range top, Range bottom)
        : arrangement_(arrangement), top_(top), bottom_(bottom)
    {
    }

    ArrangementKind Arrangement() const override { return arrangement_; }

    // A record holds the arrangement and the parts only: the problem has no figures.
    bool Evaluate(const SearchSlots& slots, std::string& out, ResultRecord* record) const override
    {
        ++judged_;
        const bool passes = IsDividerArrangement(arrangement_)
                                ? Failed(DividerArms(arrangement_, slots)) == 0
                                : Failed({CombinedResistor(arrangement_, slots), {}}) == 0;
        if (passes)
            out += std::to_string(slots[0].Candidate.Value) + " " + std::to_string(slots[1].Candidate.Value) + " " +
                   std::to_string(slots[2].Candidate.Value);
        if (passes && record != nullptr)
            SetRecordParts(*record, arrangement_, slots);
        return passes;
    }

    FailedTestBits FailedTests(ArmSide side, const TResistor& arm, const TResistor& other) const override
    {
        return side == ArmSide::Bottom ? Failed({other, arm}) : Failed({arm, other});
    }

    bool AllowsPruning() const override { return allowsPruning_; }

    void ForbidPruning() { allowsPruning_ = false; }
    [[nodiscard]] long Judged() const { return judged_; }

private:
    FailedTestBits Failed(const Arms& arms) const
    {
        FailedTestBits failed = 0;
        failed |= arms.Top.Value < top_.Low ? 1u : 0u;
        failed |= arms.Top.Value > top_.High ? 2u : 0u;
        if (IsDividerArrangement(arrangement_)) {
            failed |= arms.Bottom.Value < bottom_.Low ? 4u : 0u;
            failed |= arms.Bottom.Value > bottom_.High ? 8u : 0u;
        }
        return failed;
    }

    ArrangementKind arrangement_;
    Range top_, bottom_;
    bool allowsPruning_ = true;
    mutable std::atomic<long> judged_{0};
};

}  // namespace zarvell::testing
