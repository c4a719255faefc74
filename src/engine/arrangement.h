#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/combine.h"
#include "engine/enumerate.h"

namespace zarvell {

// The eight arrangements, in the order of their diagrams. The first five build a divider
// (R1 always in the top arm); the last three one combined resistor.
enum class ArrangementKind { R2, R3SP, R3PS, R3_2SS, R3S2S, R2P, R2S, R3P };

inline constexpr std::size_t ArrangementCount = 8;

[[nodiscard]] std::string_view ArrangementCaption(ArrangementKind arrangement);
[[nodiscard]] bool UsesThreeResistors(ArrangementKind arrangement);
[[nodiscard]] bool IsDividerArrangement(ArrangementKind arrangement);

// The slots the arrangement's enumerator loops over (those not fixed), outermost first;
// 0 stands for R1.
[[nodiscard]] std::vector<int> FreeSlots(ArrangementKind arrangement, const SearchSlots& slots);

struct Arms {
    TResistor Top;
    TResistor Bottom;
};

// The two arms of a divider arrangement from the candidate slots; the compound arm is
// combined first. Throws what the combination rules throw.
[[nodiscard]] Arms DividerArms(ArrangementKind arrangement, const SearchSlots& slots);

// The combined resistor of a resistor-value arrangement ("2R P", "2R S", "3R P").
[[nodiscard]] TResistor CombinedResistor(ArrangementKind arrangement, const SearchSlots& slots);

// Runs EnumPairs or EnumTriples, whichever the arrangement needs.
template <class Eval>
void EnumArrangement(ArrangementKind arrangement, SearchSlots& slots, std::span<const TResistor> entries, Eval&& eval)
{
    if (UsesThreeResistors(arrangement))
        EnumTriples(slots, entries, eval);
    else
        EnumPairs(slots, entries, eval);
}

}  // namespace zarvell
