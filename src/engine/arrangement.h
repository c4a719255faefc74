#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <string_view>

#include "engine/combine.h"
#include "engine/search_slots.h"

namespace zarvell {

// The eight arrangements, in the order of their diagrams. The first five build a divider
// (R1 always in the top arm); the last three one combined resistor.
enum class ArrangementKind { R2, R3SP, R3PS, R32SS, R3S2S, R2P, R2S, R3P };

inline constexpr std::size_t ArrangementCount = 8;

// The arm a resistor belongs to: top or bottom of a divider, or the one combined
// resistor of the resistor-value arrangements.
enum class ArmSide { Top, Bottom, Whole };

// How the members of an arm combine: one resistor, two in series, two in parallel, or
// the first two in parallel and that in parallel with the third.
enum class ArmForm { Single, Series, Parallel, ThreeParallel };

// One arm: its side, its form and its members (0 standing for R1) in the order the
// combination rule takes them.
struct ArmLayout {
    ArmSide Side = ArmSide::Whole;
    ArmForm Form = ArmForm::Single;
    std::array<int, 3> MemberSlots{};
    std::size_t MemberCount = 1;

    [[nodiscard]] constexpr std::span<const int> Members() const { return {MemberSlots.data(), MemberCount}; }
    [[nodiscard]] constexpr bool Holds(int slot) const
    {
        for (const int member : Members())
            if (member == slot)
                return true;
        return false;
    }
};

// What an arrangement is, for every room that needs to know: the window's buttons and
// diagrams, the results heading, the combination rules, the fast search's plan, the
// equivalence of orderings and zarvell-cli's names.
struct ArrangementFacts {
    ArrangementKind Kind = ArrangementKind::R2;
    std::string_view Caption;  // as the buttons and the results heading show it
    std::string_view CliName;  // zarvell-cli's --arrangement word (the caption without blanks)
    int ResistorCount = 2;
    bool IsDivider = true;  // two arms, top and bottom; otherwise one combined resistor
    std::array<ArmLayout, 2> ArmSlots{};
    std::size_t ArmCount = 1;
    // For each of R1, R2 and R3 the lowest slot it may trade places with without
    // changing the circuit (the members of a series or parallel pair, the three of "3R P");
    // a slot that trades with none is its own.
    std::array<int, 3> Interchangeable{0, 1, 2};

    // Top then bottom for a divider; the whole resistor otherwise.
    [[nodiscard]] constexpr std::span<const ArmLayout> Arms() const { return {ArmSlots.data(), ArmCount}; }
};

namespace detail {

constexpr ArmLayout Arm(ArmSide side, ArmForm form, std::initializer_list<int> members)
{
    ArmLayout arm{side, form, {}, members.size()};
    std::size_t n = 0;
    for (const int member : members)
        arm.MemberSlots[n++] = member;
    return arm;
}

constexpr ArrangementFacts Divider(ArrangementKind kind, std::string_view caption, std::string_view cliName,
                                   int resistors, ArmLayout top, ArmLayout bottom, std::array<int, 3> interchangeable)
{
    return {kind, caption, cliName, resistors, true, {top, bottom}, 2, interchangeable};
}

constexpr ArrangementFacts Combined(ArrangementKind kind, std::string_view caption, std::string_view cliName,
                                    int resistors, ArmLayout whole, std::array<int, 3> interchangeable)
{
    return {kind, caption, cliName, resistors, false, {whole, {}}, 1, interchangeable};
}

}  // namespace detail

// Indexed by ArrangementKind.
inline constexpr std::array<ArrangementFacts, ArrangementCount> Arrangements = [] {
    using enum ArmForm;
    using detail::Arm, detail::Divider, detail::Combined;
    using K = ArrangementKind;
    constexpr ArmSide Top = ArmSide::Top, Bottom = ArmSide::Bottom, Whole = ArmSide::Whole;
    return std::array<ArrangementFacts, ArrangementCount>{
        Divider(K::R2, "2R", "2R", 2, Arm(Top, Single, {0}), Arm(Bottom, Single, {1}), {0, 1, 2}),
        Divider(K::R3SP, "3R S P", "3RSP", 3, Arm(Top, Single, {0}), Arm(Bottom, Parallel, {1, 2}), {0, 1, 1}),
        Divider(K::R3PS, "3R P S", "3RPS", 3, Arm(Top, Parallel, {0, 2}), Arm(Bottom, Single, {1}), {0, 1, 0}),
        Divider(K::R32SS, "3R 2S S", "3R2SS", 3, Arm(Top, Series, {0, 1}), Arm(Bottom, Single, {2}), {0, 0, 2}),
        Divider(K::R3S2S, "3R S 2S", "3RS2S", 3, Arm(Top, Single, {0}), Arm(Bottom, Series, {1, 2}), {0, 1, 1}),
        Combined(K::R2P, "2R P", "2RP", 2, Arm(Whole, Parallel, {0, 1}), {0, 0, 2}),
        Combined(K::R2S, "2R S", "2RS", 2, Arm(Whole, Series, {0, 1}), {0, 0, 2}),
        Combined(K::R3P, "3R P", "3RP", 3, Arm(Whole, ThreeParallel, {0, 1, 2}), {0, 0, 0}),
    };
}();

[[nodiscard]] constexpr const ArrangementFacts& FactsOf(ArrangementKind arrangement)
{
    return Arrangements[static_cast<std::size_t>(arrangement)];
}

[[nodiscard]] constexpr std::string_view ArrangementCaption(ArrangementKind arrangement)
{
    return FactsOf(arrangement).Caption;
}
[[nodiscard]] constexpr bool UsesThreeResistors(ArrangementKind arrangement)
{
    return FactsOf(arrangement).ResistorCount == 3;
}
[[nodiscard]] constexpr bool IsDividerArrangement(ArrangementKind arrangement)
{
    return FactsOf(arrangement).IsDivider;
}

// The resistor one arm makes of the candidate slots, by its rule. Throws what the
// combination rules throw.
[[nodiscard]] TResistor ArmResistor(const ArmLayout& arm, const SearchSlots& slots);

struct Arms {
    TResistor Top;
    TResistor Bottom;
};

// The two arms of a divider arrangement from the candidate slots.
[[nodiscard]] Arms DividerArms(ArrangementKind arrangement, const SearchSlots& slots);

// The combined resistor of a resistor-value arrangement ("2R P", "2R S", "3R P").
[[nodiscard]] TResistor CombinedResistor(ArrangementKind arrangement, const SearchSlots& slots);

}  // namespace zarvell
