#include "engine/arrangement.h"

#include <array>

namespace zarvell {

std::string_view ArrangementCaption(ArrangementKind arrangement)
{
    static constexpr std::array<std::string_view, ArrangementCount> captions = {
        "2R", "3R S P", "3R P S", "3R 2S S", "3R S 2S", "2R P", "2R S", "3R P"};
    return captions[static_cast<std::size_t>(arrangement)];
}

bool UsesThreeResistors(ArrangementKind arrangement)
{
    return arrangement != ArrangementKind::R2 && arrangement != ArrangementKind::R2P && arrangement != ArrangementKind::R2S;
}

bool IsDividerArrangement(ArrangementKind arrangement)
{
    return static_cast<int>(arrangement) <= static_cast<int>(ArrangementKind::R3S2S);
}

std::vector<int> FreeSlots(ArrangementKind arrangement, const SearchSlots& slots)
{
    std::vector<int> free;
    const int count = UsesThreeResistors(arrangement) ? 3 : 2;
    for (int n = 0; n < count; ++n)
        if (!IsSlotFixed(slots, n))
            free.push_back(n);
    return free;
}

Arms DividerArms(ArrangementKind arrangement, const SearchSlots& slots)
{
    const TResistor& R1 = slots.CandR1;
    const TResistor& R2 = slots.CandR2;
    const TResistor& R3 = slots.CandR3;
    switch (arrangement) {
    case ArrangementKind::R3SP:
        return {R1, CombineParallel(R2, R3)};
    case ArrangementKind::R3PS:
        return {CombineParallel(R1, R3), R2};
    case ArrangementKind::R3_2SS:
        return {CombineSeries(R1, R2), R3};
    case ArrangementKind::R3S2S:
        return {R1, CombineSeries(R2, R3)};
    default:
        return {R1, R2};
    }
}

TResistor CombinedResistor(ArrangementKind arrangement, const SearchSlots& slots)
{
    switch (arrangement) {
    case ArrangementKind::R2S:
        return CombineSeries(slots.CandR1, slots.CandR2);
    case ArrangementKind::R3P:
        return CombineParallel(CombineParallel(slots.CandR1, slots.CandR2), slots.CandR3);
    default:
        return CombineParallel(slots.CandR1, slots.CandR2);
    }
}

}  // namespace zarvell
