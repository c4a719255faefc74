#pragma once

#include <cstdint>
#include <string>

#include "engine/arrangement.h"
#include "engine/result_record.h"
#include "engine/search_slots.h"

namespace zarvell {

// One bit per acceptance test of a calculator; a set bit is a test that fails.
using FailedTestBits = std::uint32_t;

// What a calculator tells the search about one arrangement.
class SearchProblem {
public:
    virtual ~SearchProblem() = default;

    [[nodiscard]] virtual ArrangementKind Arrangement() const = 0;

    // Judges the combination in the candidate slots, as the evaluator of the literal
    // search does; when it passes, appends its result line (without a line break) to out
    // and, given a record, fills it (all but its search order) from the same figures its
    // line shows.
    [[nodiscard]] virtual bool Evaluate(const SearchSlots& slots, std::string& out, ResultRecord* record) const = 0;

    // The acceptance tests that fail for a combination whose arm `side` is `arm` and
    // whose other arm is `other` (unused for Whole). The fast search relies on these
    // promises, for arm and other values from 1e-7 to 1e16 ohm and tolerances from 0 to
    // 0.995: nothing throws; every test is one the evaluator applies to the same arms, so
    // a combination the evaluator accepts fails none; as arm.Value grows with all else
    // fixed, each test changes its outcome at most once, in a direction that does not
    // depend on arm.Tol; and as arm.Tol grows with all else fixed, each test changes its
    // outcome at most once.
    [[nodiscard]] virtual FailedTestBits FailedTests(ArmSide side, const TResistor& arm,
                                                   const TResistor& other) const = 0;

    // False when the calculator's inputs are too extreme for those promises to hold;
    // the search then takes the literal path.
    [[nodiscard]] virtual bool AllowsPruning() const { return true; }
};

}  // namespace zarvell
