#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/arrangement.h"
#include "engine/search_problem.h"

namespace zarvell {

// How the fast search walks an arrangement with some slots fixed. The innermost free slot
// is the pruned one: its arm's value grows with its value, so for each assignment of the
// outer free slots the entries that can pass there form one range of values.
struct PrunePlan {
    int Pruned = 0;
    std::vector<int> Outer;         // the other free slots, outermost first
    ArmLayout Arm;                 // the arm holding the pruned slot
    std::vector<int> OtherArmFree;  // free slots of the other arm
    std::vector<TResistor> ArmFixed;  // the fixed members of that arm
};

// How one search runs, decided once before it starts: the free slots, and whether the
// fast search takes it and how it prunes.
struct SearchPlan {
    std::vector<int> Free;  // the slots the enumerators loop over (those not fixed), outermost first
    bool Fast = false;      // the fast search takes it, by Prune
    PrunePlan Prune;
};

// Plans a search of the arrangement over the entries. The fast path is taken when
// fastAllowed (asked for, and the calculator's inputs allow it), with at least one entry
// and one free slot, and when the entries and the fixed resistors are fit for pruning
// (below).
[[nodiscard]] SearchPlan PlanSearch(ArrangementKind arrangement, std::span<const TResistor> entries,
                                    const SearchSlots& slots, bool fastAllowed);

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

// The fast search takes a list when at least one entry is prunable, and so is every fixed
// resistor the arrangement uses. A fixed resistor outside the range
// is in every combination, so every combination would be judged and the literal search is
// as fast; so is a list without a prunable entry.

}  // namespace zarvell
