/*
 * Decides before a search starts whether it can prune, and splits the free slots into one pruned
 * slot and the outer ones. PlanSearch gathers the free slots, checks entries and fixed resistors
 * against one shared range test, and builds the pruning part only if all conditions hold.
 * OuterCount then sizes the walk from that plan.
 */
#include "engine/fast/plan.h"

#include <algorithm>

namespace zarvell {
namespace {

constexpr double MinPrunableValue = 1e-6;
constexpr double MaxPrunableValue = 1e15;
constexpr double MaxPrunableTol = 0.99;

bool IsFree(const std::vector<int>& free, int slot) { return std::find(free.begin(), free.end(), slot) != free.end(); }

std::vector<int> FreeSlots(ArrangementKind arrangement, const SearchSlots& slots)
{
    std::vector<int> free;
    for (int n = 0; n < FactsOf(arrangement).ResistorCount; ++n)
        if (!slots[n].IsFixed)
            free.push_back(n);
    return free;
}

bool CanPrune(ArrangementKind arrangement, std::span<const TResistor> entries, const SearchSlots& slots)
{
    // Slots beyond the arrangement's ResistorCount are not looked at, so a fixed resistor left
    // there cannot rule pruning out.
    for (int n = 0; n < FactsOf(arrangement).ResistorCount; ++n)
        if (slots[n].IsFixed && !IsPrunable(slots[n].FixedResistor))
            return false;
    return std::any_of(entries.begin(), entries.end(), IsPrunable);
}

// The innermost free slot is pruned; expects at least one free slot.
PrunePlan PlanPruning(ArrangementKind arrangement, const SearchSlots& slots, const std::vector<int>& free)
{
    PrunePlan plan;
    plan.Outer = free;
    plan.Pruned = plan.Outer.back();
    plan.Outer.pop_back();
    // With slots 0 and 2 free and 1 fixed, Pruned is 2 and Outer is {0}; slot 1 goes into ArmFixed
    // only if it shares slot 2's arm.
    for (const ArmLayout& arm : FactsOf(arrangement).Arms()) {
        if (arm.Holds(plan.Pruned)) {
            plan.Arm = arm;
            for (const int slot : arm.Members())
                if (!IsFree(free, slot))
                    plan.ArmFixed.push_back(slots[slot].FixedResistor);
            continue;
        }
        for (const int slot : arm.Members())
            if (IsFree(free, slot))
                plan.OtherArmFree.push_back(slot);
    }
    return plan;
}

}  // namespace

SearchPlan PlanSearch(ArrangementKind arrangement, std::span<const TResistor> entries, const SearchSlots& slots,
                      bool fastAllowed)
{
    SearchPlan plan;
    plan.Free = FreeSlots(arrangement, slots);
    plan.Fast = fastAllowed && !entries.empty() && !plan.Free.empty() && CanPrune(arrangement, entries, slots);
    // PlanPruning takes the last free slot, so Fast must have ruled out an empty list.
    if (plan.Fast)
        plan.Prune = PlanPruning(arrangement, slots, plan.Free);
    return plan;
}

std::uint64_t OuterCount(const PrunePlan& plan, std::size_t entryCount)
{
    // No outer slots still give one combination; two with 100 entries give 10000.
    std::uint64_t count = 1;
    for (std::size_t i = 0; i < plan.Outer.size(); ++i)
        count *= entryCount;
    return count;
}

bool IsPrunable(const TResistor& resistor)
{
    // A NaN value or tolerance fails these comparisons and so is not prunable.
    return resistor.Valid && resistor.Value >= MinPrunableValue && resistor.Value <= MaxPrunableValue &&
           resistor.Tol >= 0.0 && resistor.Tol <= MaxPrunableTol;
}

}  // namespace zarvell
