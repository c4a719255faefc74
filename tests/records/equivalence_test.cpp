/*
 * These tests settle when two records are the same choice of parts with interchangeable slots
 * swapped. The expected answer is worked out independently: each slot permutation is tried on the
 * arrangement's own combination functions, and those that leave the circuit unchanged are its
 * symmetries. The arrangement's table of interchangeable slots and AreEquivalentOrderings are then
 * held against them. The last tests cover UniqueFilter, which passes the first record of a choice
 * as records arrive, and FirstFoundIndex, which picks the one with the lowest search order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/arrangement.h"
#include "records/equivalence.h"
#include "records/first_found.h"
#include "records/table_rows.h"
#include "support/row_names.h"

namespace zarvell {
namespace {

using testing::PrintTo;
using Permutation = std::array<int, 3>;

// The margin is relative, because the same parts combined in another order may differ in the last
// bits. Using <= lets two zeros count as close.
bool Close(double a, double b) { return std::abs(a - b) <= 1e-12 * std::max(std::abs(a), std::abs(b)); }
bool Close(const TResistor& a, const TResistor& b) { return Close(a.Value, b.Value) && Close(a.Tol, b.Tol); }

SearchSlots SlotsOf(const std::array<TResistor, 3>& parts)
{
    SearchSlots slots;
    slots[0].Candidate = parts[0];
    slots[1].Candidate = parts[1];
    slots[2].Candidate = parts[2];
    return slots;
}

// What the circuit is, from the arrangement's own combination rules.
bool SameCircuit(ArrangementKind arrangement, const std::array<TResistor, 3>& a, const std::array<TResistor, 3>& b)
{
    // A divider is compared arm by arm: exchanging the top and bottom arms makes a different
    // divider, even though the same parts are used.
    if (!IsDividerArrangement(arrangement))
        return Close(CombinedResistor(arrangement, SlotsOf(a)), CombinedResistor(arrangement, SlotsOf(b)));
    const Arms x = DividerArms(arrangement, SlotsOf(a)), y = DividerArms(arrangement, SlotsOf(b));
    return Close(x.Top, y.Top) && Close(x.Bottom, y.Bottom);
}

// Slot n receives the part that stood in slot p[n], so {1, 0, 2} turns a, b, c into b, a, c.
std::array<TResistor, 3> Permuted(const std::array<TResistor, 3>& parts, const Permutation& p)
{
    return {parts[static_cast<std::size_t>(p[0])], parts[static_cast<std::size_t>(p[1])],
            parts[static_cast<std::size_t>(p[2])]};
}

// The slot permutations that leave the circuit as it is, found by trying every one on
// parts that differ in value and tolerance.
std::vector<Permutation> Symmetries(ArrangementKind arrangement)
{
    const std::array<TResistor, 3> parts{TResistor{1000.0, 0.01, true}, TResistor{2200.0, 0.05, true},
                                         TResistor{4700.0, 0.02, true}};
    const int count = UsesThreeResistors(arrangement) ? 3 : 2;
    std::vector<Permutation> found;
    // The permutation must start in ascending order, since next_permutation stops after the last
    // one in lexicographic order; from here all six are visited.
    Permutation p{0, 1, 2};
    do {
        // With two resistors the third slot must stay where it is, which leaves {0, 1, 2} and {1,
        // 0, 2} to try. The unchanged order is a symmetry of every arrangement.
        if ((count == 3 || p[2] == 2) && SameCircuit(arrangement, parts, Permuted(parts, p)))
            found.push_back(p);
    } while (std::next_permutation(p.begin(), p.end()));
    return found;
}

ResultRecord RecordOf(ArrangementKind arrangement, const std::array<TResistor, 3>& parts)
{
    ResultRecord record;
    SetRecordParts(record, arrangement, SlotsOf(parts));
    return record;
}

// Values and tolerances are compared exactly, because the parts are copies from one stock and
// nothing has been computed. Slots from count onwards are ignored.
bool SameParts(const std::array<TResistor, 3>& a, const std::array<TResistor, 3>& b, int count)
{
    for (std::size_t n = 0; n < static_cast<std::size_t>(count); ++n)
        if (a[n].Value != b[n].Value || a[n].Tol != b[n].Tol)
            return false;
    return true;
}

struct EquivalenceRow {
    const char* Name;
    ArrangementKind Arrangement;
    // Each slot carries the lowest slot number of its group, so {0, 1, 0} says that the first and
    // third slots may trade and the second stands alone.
    std::array<int, 3> Groups;
};

class Equivalence : public ::testing::TestWithParam<EquivalenceRow> {};

TEST_P(Equivalence, GroupsAreTheSlotsTheCircuitLetsTradePlaces)
{
    const EquivalenceRow& row = GetParam();
    EXPECT_EQ(FactsOf(row.Arrangement).Interchangeable, row.Groups);
    // This checks one direction, that no symmetry moves a part out of its group. The next test
    // covers the other, that slots of a group really are treated as interchangeable.
    for (const Permutation& p : Symmetries(row.Arrangement))
        for (std::size_t n = 0; n < 3; ++n)
            EXPECT_EQ(row.Groups[n], row.Groups[static_cast<std::size_t>(p[n])]) << "slot " << n;
}

// Every ordered combination of a small stock, two of its parts the same value at
// different tolerances and one repeated exactly: two combinations are equivalent exactly
// when a permutation of the circuit turns the one into the other.
TEST_P(Equivalence, AgreesWithTheCircuitsSymmetriesOnEveryCombination)
{
    const ArrangementKind arrangement = GetParam().Arrangement;
    // The first and last entries are identical and the second differs from them in tolerance
    // alone, so both exact repeats and near repeats occur.
    const std::vector<TResistor> stock{{1000.0, 0.01, true}, {1000.0, 0.05, true}, {2200.0, 0.01, true},
                                       {1000.0, 0.01, true}};
    const int count = UsesThreeResistors(arrangement) ? 3 : 2;
    std::vector<std::array<TResistor, 3>> combinations;
    // For two resistors the innermost loop runs once with a default part. That gives 16
    // combinations and 256 pairs, against 64 and 4096 for three resistors.
    for (const TResistor& a : stock)
        for (const TResistor& b : stock)
            for (const TResistor& c : count == 3 ? stock : std::vector<TResistor>{TResistor{}})
                combinations.push_back({a, b, c});
    const std::vector<Permutation> symmetries = Symmetries(arrangement);
    for (const auto& x : combinations) {
        for (const auto& y : combinations) {
            // Trying the symmetries on x is enough, since the inverse of a symmetry is one too.
            const bool expected = std::ranges::any_of(
                symmetries, [&](const Permutation& p) { return SameParts(Permuted(x, p), y, count); });
            ASSERT_EQ(AreEquivalentOrderings(RecordOf(arrangement, x), RecordOf(arrangement, y)), expected)
                << x[0].Value << "/" << x[0].Tol << " " << x[1].Value << "/" << x[1].Tol << " " << x[2].Value
                << "/" << x[2].Tol << " against " << y[0].Value << "/" << y[0].Tol << " " << y[1].Value << "/"
                << y[1].Tol << " " << y[2].Value << "/" << y[2].Tol;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Arrangements, Equivalence,
    ::testing::Values(EquivalenceRow{"R1OverR2_NoneTrade", ArrangementKind::R2, {0, 1, 2}},
                      EquivalenceRow{"R1OverR2ParallelR3_OnlyR2AndR3Trade", ArrangementKind::R3SP, {0, 1, 1}},
                      EquivalenceRow{"R1ParallelR3OverR2_OnlyR1AndR3Trade", ArrangementKind::R3PS, {0, 1, 0}},
                      EquivalenceRow{"R1SeriesR2OverR3_OnlyR1AndR2Trade", ArrangementKind::R32SS, {0, 0, 2}},
                      EquivalenceRow{"R1OverR2SeriesR3_OnlyR2AndR3Trade", ArrangementKind::R3S2S, {0, 1, 1}},
                      EquivalenceRow{"TwoInParallel_BothTrade", ArrangementKind::R2P, {0, 0, 2}},
                      EquivalenceRow{"TwoInSeries_BothTrade", ArrangementKind::R2S, {0, 0, 2}},
                      EquivalenceRow{"ThreeInParallel_AllTrade", ArrangementKind::R3P, {0, 0, 0}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(UniqueFilter, PassesTheFirstOfEachChoiceInTheOrderSeen)
{
    const TResistor a{1000.0, 0.01, true}, b{2200.0, 0.01, true};
    UniqueFilter filter;
    EXPECT_TRUE(filter.Passes(RecordOf(ArrangementKind::R2P, {a, b, {}})));
    // Two parts in parallel may trade places, so b, a repeats the choice already passed.
    EXPECT_FALSE(filter.Passes(RecordOf(ArrangementKind::R2P, {b, a, {}})));
    // The same parts in series are another choice because the arrangement differs; in the divider
    // that follows, the two orders differ as well.
    EXPECT_TRUE(filter.Passes(RecordOf(ArrangementKind::R2S, {b, a, {}})));
    EXPECT_TRUE(filter.Passes(RecordOf(ArrangementKind::R2, {b, a, {}})));
    EXPECT_TRUE(filter.Passes(RecordOf(ArrangementKind::R2, {a, b, {}})));
    filter.Clear();
    // After Clear the filter has forgotten the earlier choices, so the order refused before now
    // passes as the first.
    EXPECT_TRUE(filter.Passes(RecordOf(ArrangementKind::R2P, {b, a, {}})));
}

ResultRecord FoundAt(std::uint64_t searchOrder, ArrangementKind arrangement, const std::array<TResistor, 3>& parts)
{
    ResultRecord record = RecordOf(arrangement, parts);
    record.SearchOrder = searchOrder;
    return record;
}

// Records arrive best first, in parts; the one row a choice keeps is the one found first,
// wherever it arrives, and the lower index where two were found at once.
TEST(FirstFoundIndex, KeepsTheEarliestFoundOfEachChoiceAcrossParts)
{
    const TResistor a{1000.0, 0.01, true}, b{2200.0, 0.01, true}, c{4700.0, 0.01, true};
    // Records 0 and 2 are the same pair, found at 5 and 2, so record 2 stays. Records 1 and 4 are
    // another pair, both found at 1, so the lower index stays. Record 3 is a divider and has no
    // rival.
    const std::vector<ResultRecord> kept{
        FoundAt(5, ArrangementKind::R2P, {a, b, {}}), FoundAt(1, ArrangementKind::R2P, {b, c, {}}),
        FoundAt(2, ArrangementKind::R2P, {b, a, {}}), FoundAt(9, ArrangementKind::R2, {a, b, {}}),
        FoundAt(1, ArrangementKind::R2P, {c, b, {}})};
    FirstFoundIndex index;
    // The split puts records 0 and 2 into different parts, so the second Add must displace a
    // record taken in by the first. Indices run on across the calls: the second part begins at 2.
    index.Add(std::span(kept).first(2));
    index.Add(std::span(kept).subspan(2));

    const std::vector<bool> expected{false, true, true, true, false};
    for (std::uint32_t record = 0; record < kept.size(); ++record)
        EXPECT_EQ(index.IsFirstFound(record), expected[record]) << "record " << record;
    const std::vector<std::uint32_t> shown{1, 2, 3};
    // The rows must be the same whether the index is handed in or left out, as in the next line.
    // With the last argument false, repeats are shown as well.
    EXPECT_EQ(ArrangeTableRows(kept, index, std::nullopt, false, true), shown);
    EXPECT_EQ(ArrangeTableRows(kept, std::nullopt, false, true), shown);
    EXPECT_EQ(ArrangeTableRows(kept, index, std::nullopt, false, false).size(), kept.size());
}

}  // namespace
}  // namespace zarvell
