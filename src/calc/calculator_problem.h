#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>

#include "calc/build_model.h"
#include "calc/corner_judgement.h"
#include "calc/part_power.h"
#include "calc/temperature_drift.h"
#include "engine/search_problem.h"
#include "library/number_format.h"

namespace zarvell {

// What the calculators' search problems share: their working values, the arrangement, the
// separators of their lines, the parts as searched under drift and the rule their corners
// are judged by; and their requirement as single builds meet it.
template <class WorkValues>
class CalculatorProblem : public SearchProblem, public ListableByYield {
public:
    CalculatorProblem(const WorkValues& work, ArrangementKind arrangement, const NumberSeparators& separators,
                      const DriftedParts& parts, CornerRule corners = CornerRule::CombinedTolerance,
                      bool countBroken = false)
        : Work(work), Separators(separators), Parts(parts), Corners(arrangement, corners, parts),
          arrangement_(arrangement), countBroken_(countBroken)
    {
    }

    ArrangementKind Arrangement() const final { return arrangement_; }

    // Whether the calculator judges every corner whatever its checks say (a calculator
    // that came after the combined tolerances' rule hides this with true).
    static constexpr bool JudgesEveryCorner = false;

    // Judges the combination by the corner rule. Where countBroken was asked for, a
    // combination that the combined tolerances would list but a corner breaks is counted.
    bool Evaluate(const SearchSlots& slots, std::string& out, ResultRecord* record) const final
    {
        if (!countBroken_)
            return Judge(slots, Corners.Rule(), out, record);
        if (Judge(slots, CornerRule::EveryCorner, out, record))
            return true;
        std::string unused;
        if (Judge(slots, CornerRule::CombinedTolerance, unused, nullptr))
            brokenByCorner_.fetch_add(1, std::memory_order_relaxed);
        return false;
    }

    // How many combinations the combined tolerances would have listed that a corner breaks,
    // so far; none unless they are counted.
    [[nodiscard]] std::uint64_t BrokenByCorner() const { return brokenByCorner_.load(std::memory_order_relaxed); }

protected:
    // The evaluator under one corner rule, as Evaluate describes it.
    [[nodiscard]] virtual bool Judge(const SearchSlots& slots, CornerRule rule, std::string& out,
                                     ResultRecord* record) const = 0;

    // An arm whose tolerance bounds it from the far side: a test that fails with it fails
    // at the most favourable corner.
    static TResistor FarSide(const TResistor& arm) { return {arm.Value, -arm.Tol, arm.Valid, arm.Range}; }

    // The parts' worst-case powers with `voltage` across the arrangement, worked out only
    // when a record or the limit needs them (NoPartPowers otherwise); nothing when a part
    // may dissipate more than maxPower.
    std::optional<PartPowers> PowersWithinLimit(const SearchSlots& slots, double voltage, double maxPower,
                                                bool recorded) const
    {
        if (!recorded && maxPower == 0.0)
            return NoPartPowers;
        const PartPowers powers = WorstPartPowers(arrangement_, slots, voltage);
        if (!WithinPowerLimit(powers, maxPower))
            return std::nullopt;
        return powers;
    }

    // The record's parts as the list holds them, and their powers; the calculator fills in
    // its own figures.
    void SetListedParts(ResultRecord& record, const SearchSlots& slots, const PartPowers& powers) const
    {
        SetRecordParts(record, arrangement_, slots);
        Parts.ShowListedTolerances(record);
        record.PartPower = powers;
    }

    const WorkValues& Work;
    const NumberSeparators& Separators;
    const DriftedParts& Parts;
    const CornerJudgement Corners;

private:
    ArrangementKind arrangement_;
    bool countBroken_;
    mutable std::atomic<std::uint64_t> brokenByCorner_{0};
};

// A calculator's requirement for single builds, kept after its search: it owns the
// working values its problem reads. Parts and separators do not matter to builds.
template <class Problem, class Work>
class OwnedBuildModel final : public BuildModel {
public:
    explicit OwnedBuildModel(const Work& work)
        : work_(work), parts_({}, {}, {}), problem_(work_, ArrangementKind::R2, separators_, parts_)
    {
    }

    bool BuildPasses(const Build& build) const override { return problem_.BuildPasses(build); }
    double BuildFigure(const Build& build) const override { return problem_.BuildFigure(build); }
    DrawnReferences References() const override { return problem_.References(); }

private:
    Work work_;
    NumberSeparators separators_{".", ","};
    DriftedParts parts_;
    Problem problem_;
};

}  // namespace zarvell
