#include "calc/part_power.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zarvell {
namespace {

using CornerValues = std::array<double, 3>;

// What a corner whose arithmetic has no answer (0 / 0) counts as: more than any limit.
constexpr double Unbounded = std::numeric_limits<double>::infinity();

// The resistance of one arm with its members at the corner's values.
double ArmValue(const ArmLayout& arm, const CornerValues& r)
{
    const auto member = [&](std::size_t n) { return r[static_cast<std::size_t>(arm.MemberSlots[n])]; };
    switch (arm.Form) {
    case ArmForm::Series:
        return member(0) + member(1);
    case ArmForm::Parallel:
        return 1.0 / (1.0 / member(0) + 1.0 / member(1));
    case ArmForm::ThreeParallel:
        return 1.0 / (1.0 / member(0) + 1.0 / member(1) + 1.0 / member(2));
    case ArmForm::Single:
        break;
    }
    return member(0);
}

// Raises each member's figure to its dissipation with armVoltage across the arm: members
// in series share the arm's current, the others see the whole arm voltage.
void RaiseMemberPowers(const ArmLayout& arm, const CornerValues& r, double armVoltage, PartPowers& powers)
{
    const double current = armVoltage / ArmValue(arm, r);
    for (const int slot : arm.Members()) {
        const double resistance = r[static_cast<std::size_t>(slot)];
        const double power =
            arm.Form == ArmForm::Series ? current * current * resistance : armVoltage * armVoltage / resistance;
        double& highest = powers[static_cast<std::size_t>(slot)];
        highest = std::max(std::isnan(highest) ? 0.0 : highest, std::isnan(power) ? Unbounded : power);
    }
}

void RaiseCornerPowers(const ArrangementFacts& facts, const CornerValues& r, double voltage, PartPowers& powers)
{
    if (!facts.IsDivider) {
        RaiseMemberPowers(facts.ArmSlots[0], r, voltage, powers);
        return;
    }
    const double top = ArmValue(facts.ArmSlots[0], r), bottom = ArmValue(facts.ArmSlots[1], r);
    RaiseMemberPowers(facts.ArmSlots[0], r, voltage * top / (top + bottom), powers);
    RaiseMemberPowers(facts.ArmSlots[1], r, voltage * bottom / (top + bottom), powers);
}

}  // namespace

PartPowers WorstPartPowers(ArrangementKind arrangement, const SearchSlots& slots, double voltage)
{
    const ArrangementFacts& facts = FactsOf(arrangement);
    const auto count = static_cast<unsigned>(facts.ResistorCount);
    PartPowers powers = NoPartPowers;
    for (unsigned corner = 0; corner < (1u << count); ++corner) {
        CornerValues r{};
        for (unsigned n = 0; n < count; ++n) {
            const TResistor& part = slots[n].Candidate;
            r[n] = part.Value * ((corner >> n & 1u) != 0 ? 1.0 + part.Tol : 1.0 - part.Tol);
        }
        RaiseCornerPowers(facts, r, voltage, powers);
    }
    return powers;
}

bool WithinPowerLimit(const PartPowers& powers, double maxPower)
{
    // NaN marks a resistor the arrangement does not have.
    return maxPower == 0.0 || std::all_of(powers.begin(), powers.end(),
                                               [&](double p) { return std::isnan(p) || p <= maxPower; });
}

}  // namespace zarvell
