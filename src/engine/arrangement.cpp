#include "engine/arrangement.h"

#include <array>

namespace zarvell {

std::string_view ArrangementCaption(TArrangement arrangement)
{
    static constexpr std::array<std::string_view, ArrangementCount> captions = {
        "2R", "3R S P", "3R P S", "3R 2S S", "3R S 2S", "2R P", "2R S", "3R P"};
    return captions[static_cast<std::size_t>(arrangement)];
}

bool UsesThreeResistors(TArrangement arrangement)
{
    return arrangement != TArrangement::R2 && arrangement != TArrangement::R2P && arrangement != TArrangement::R2S;
}

bool IsDividerArrangement(TArrangement arrangement)
{
    return static_cast<int>(arrangement) <= static_cast<int>(TArrangement::R3S2S);
}

std::vector<int> FreeSlots(TArrangement arrangement, const TSearchSlots& slots)
{
    std::vector<int> free;
    const int count = UsesThreeResistors(arrangement) ? 3 : 2;
    for (int n = 0; n < count; ++n)
        if (!IsSlotFixed(slots, n))
            free.push_back(n);
    return free;
}

TArms DividerArms(TArrangement arrangement, const TSearchSlots& slots)
{
    const TResistor& R1 = slots.CandR1;
    const TResistor& R2 = slots.CandR2;
    const TResistor& R3 = slots.CandR3;
    switch (arrangement) {
    case TArrangement::R3SP:
        return {R1, CombineParallel(R2, R3)};
    case TArrangement::R3PS:
        return {CombineParallel(R1, R3), R2};
    case TArrangement::R3_2SS:
        return {CombineSeries(R1, R2), R3};
    case TArrangement::R3S2S:
        return {R1, CombineSeries(R2, R3)};
    default:
        return {R1, R2};
    }
}

TResistor CombinedResistor(TArrangement arrangement, const TSearchSlots& slots)
{
    switch (arrangement) {
    case TArrangement::R2S:
        return CombineSeries(slots.CandR1, slots.CandR2);
    case TArrangement::R3P:
        return CombineParallel(CombineParallel(slots.CandR1, slots.CandR2), slots.CandR3);
    default:
        return CombineParallel(slots.CandR1, slots.CandR2);
    }
}

}  // namespace zarvell
