/*
 * Turns candidate slots into the resistors an arrangement builds, following the arm layouts in its
 * table.
 */
#include "engine/arrangement.h"

namespace zarvell {

// FactsOf indexes the table by the enum's value, so a row out of order stops the build here
// instead of giving another arrangement's facts.
static_assert([] {
    for (std::size_t n = 0; n < ArrangementCount; ++n)
        if (Arrangements[n].Kind != static_cast<ArrangementKind>(n))
            return false;
    return true;
}(), "the arrangement table is indexed by ArrangementKind");

TResistor ArmResistor(const ArmLayout& arm, const SearchSlots& slots)
{
    const auto member = [&](std::size_t n) -> const TResistor& { return slots[arm.MemberSlots[n]].Candidate; };
    switch (arm.Form) {
    case ArmForm::Series:
        return CombineSeries(member(0), member(1));
    case ArmForm::Parallel:
        return CombineParallel(member(0), member(1));
    case ArmForm::ThreeParallel:
        return CombineParallel(CombineParallel(member(0), member(1)), member(2));
    case ArmForm::Single:
        break;
    }
    return member(0);
}

Arms DividerArms(ArrangementKind arrangement, const SearchSlots& slots)
{
    const ArrangementFacts& facts = FactsOf(arrangement);
    // Needs a divider: a combined arrangement's second layout is a default one, which would just
    // read slot 0.
    return {ArmResistor(facts.ArmSlots[0], slots), ArmResistor(facts.ArmSlots[1], slots)};
}

TResistor CombinedResistor(ArrangementKind arrangement, const SearchSlots& slots)
{
    return ArmResistor(FactsOf(arrangement).ArmSlots[0], slots);
}

}  // namespace zarvell
