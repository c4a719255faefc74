#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/arrangement.h"
#include "engine/search_problem.h"

namespace zarvell {

// How the members of an arm combine: one resistor, two in series, two in parallel, or
// the first two in parallel and that in parallel with the third.
enum class ArmForm { Single, Series, Parallel, ThreeParallel };

struct ArmLayout {
    ArmSide Side = ArmSide::Whole;
    ArmForm Form = ArmForm::Single;
    std::vector<int> Slots;  // members, 0 standing for R1, in the order the rule takes them
};

// The arms of an arrangement: top and bottom of a divider, or its one combined resistor.
[[nodiscard]] std::vector<ArmLayout> ArmLayouts(ArrangementKind arrangement);

// How the fast search walks an arrangement with some slots fixed. The innermost free slot
// is the pruned one: its arm's value grows with its value, so for each assignment of the
// outer free slots the entries that can pass there form one range of values.
struct PrunePlan {
    int Pruned = 0;
    std::vector<int> Outer;         // the other free slots, outermost first
    ArmLayout Arm;                 // the arm holding the pruned slot
    std::vector<int> OtherArmFree;  // free slots of the other arm
};

// Expects at least one free slot.
[[nodiscard]] PrunePlan PlanPruning(ArrangementKind arrangement, const SearchSlots& slots);

// The number of assignments of the plan's outer slots from entryCount entries.
[[nodiscard]] std::uint64_t OuterCount(const PrunePlan& plan, std::size_t entryCount);

// The resistors the fast search prunes safely: valid, with a value from 1e-6 to 1e15 ohm
// and a tolerance from 0 to 99 %. With them no combination rule or calculator test can
// fail or leave the range of a double, worst-case values are positive, and every arm
// grows with each member's value. Entries outside that range (a 0 ohm jumper, negative,
// tiny or huge values, tolerances above 99 %) are judged in every combination that holds
// them, in enumeration order, so that an arithmetic failure happens at the same
// combination as in the literal search, after the same lines (see PrunedWalk).
[[nodiscard]] bool IsPrunable(const TResistor& resistor);

// Whether the fast search takes the list: at least one entry is prunable, and so is every
// fixed resistor the arrangement uses. A fixed resistor outside the range is in every
// combination, so every combination would be judged and the literal search is as fast;
// so is a list without a prunable entry.
[[nodiscard]] bool CanPrune(ArrangementKind arrangement, std::span<const TResistor> entries, const SearchSlots& slots);

}  // namespace zarvell
