#include "engine/fast/plan.h"

#include <algorithm>

namespace zarvell {
namespace {

bool Holds(const ArmLayout& arm, int slot) { return std::ranges::find(arm.Slots, slot) != arm.Slots.end(); }

constexpr double MinPrunableValue = 1e-6;
constexpr double MaxPrunableValue = 1e15;
constexpr double MaxPrunableTol = 0.99;

}  // namespace

std::vector<ArmLayout> ArmLayouts(ArrangementKind arrangement)
{
    using enum ArmForm;
    constexpr ArmSide Top = ArmSide::Top, Bottom = ArmSide::Bottom, Whole = ArmSide::Whole;
    switch (arrangement) {
    case ArrangementKind::R2:
        return {{Top, Single, {0}}, {Bottom, Single, {1}}};
    case ArrangementKind::R3SP:
        return {{Top, Single, {0}}, {Bottom, Parallel, {1, 2}}};
    case ArrangementKind::R3PS:
        return {{Top, Parallel, {0, 2}}, {Bottom, Single, {1}}};
    case ArrangementKind::R3_2SS:
        return {{Top, Series, {0, 1}}, {Bottom, Single, {2}}};
    case ArrangementKind::R3S2S:
        return {{Top, Single, {0}}, {Bottom, Series, {1, 2}}};
    case ArrangementKind::R2P:
        return {{Whole, Parallel, {0, 1}}};
    case ArrangementKind::R2S:
        return {{Whole, Series, {0, 1}}};
    case ArrangementKind::R3P:
        return {{Whole, ThreeParallel, {0, 1, 2}}};
    }
    return {};
}

PrunePlan PlanPruning(ArrangementKind arrangement, const SearchSlots& slots)
{
    PrunePlan plan;
    plan.Outer = FreeSlots(arrangement, slots);
    plan.Pruned = plan.Outer.back();
    plan.Outer.pop_back();
    for (const ArmLayout& arm : ArmLayouts(arrangement)) {
        if (Holds(arm, plan.Pruned)) {
            plan.Arm = arm;
            continue;
        }
        for (const int slot : arm.Slots)
            if (!IsSlotFixed(slots, slot))
                plan.OtherArmFree.push_back(slot);
    }
    return plan;
}

std::uint64_t OuterCount(const PrunePlan& plan, std::size_t entryCount)
{
    std::uint64_t count = 1;
    for (std::size_t i = 0; i < plan.Outer.size(); ++i)
        count *= entryCount;
    return count;
}

bool IsPrunable(const TResistor& resistor)
{
    return resistor.Valid && resistor.Value >= MinPrunableValue && resistor.Value <= MaxPrunableValue &&
           resistor.Tol >= 0.0 && resistor.Tol <= MaxPrunableTol;
}

bool CanPrune(ArrangementKind arrangement, std::span<const TResistor> entries, const SearchSlots& slots)
{
    const int used = UsesThreeResistors(arrangement) ? 3 : 2;
    for (int n = 0; n < used; ++n)
        if (IsSlotFixed(slots, n) && !IsPrunable(FixedSlot(slots, n)))
            return false;
    return std::ranges::any_of(entries, IsPrunable);
}

}  // namespace zarvell
