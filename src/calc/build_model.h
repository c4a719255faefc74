#pragma once

#include <string>

#include "engine/search_problem.h"

namespace zarvell {

// One build of a combination: each arm at the value its parts make as drawn (Top alone for
// a combined resistor), and a feedback divider's reference voltage and current as drawn.
struct Build {
    double Top = 0.0;
    double Bottom = 0.0;
    double Vref = 0.0;
    double Iref = 0.0;
};

// A window a figure is drawn within: its middle and half its width.
struct DrawnWindow {
    double Middle = 0.0;
    double HalfWidth = 0.0;
};

struct DrawnReferences {
    DrawnWindow Vref;
    DrawnWindow Iref;
};

// A calculator's requirement as single builds meet it, beside the worst case its search
// tests: what the yield of a combination is counted by.
class BuildModel {
public:
    virtual ~BuildModel() = default;

    // Whether the build meets every condition the worst-case evaluation tests, each at the
    // build's own figures; conditions the evaluation puts on nominal values only are left
    // to Describe.
    [[nodiscard]] virtual bool BuildPasses(const Build& build) const = 0;

    // The build's figure, in the unit of the records' Nominal.
    [[nodiscard]] virtual double BuildFigure(const Build& build) const = 0;

    // The reference windows a build draws from; none but a feedback divider's.
    [[nodiscard]] virtual DrawnReferences References() const { return {}; }
};

// A calculator's search problem as a search that lists combinations by their yield needs it.
class ListableByYield : public BuildModel {
public:

    // The result line and the record of the combination in the slots as the evaluator
    // writes them, whether or not its worst case passes. False for a combination that no
    // yield can list: its arms give no figures, a condition on nominal values fails, or a
    // part may dissipate more than the power limit at its worst corner.
    [[nodiscard]] virtual bool Describe(const SearchSlots& slots, std::string& out, ResultRecord* record) const = 0;

    // The tests that fail for every build of the combination, with the promises of
    // SearchProblem::FailedTests; a test fails here when even the most favourable corner of
    // the tolerances (and of the reference windows) fails it.
    [[nodiscard]] virtual FailedTestBits EveryBuildFailedTests(ArmSide side, const TResistor& arm,
                                                              const TResistor& other) const = 0;
};

}  // namespace zarvell
