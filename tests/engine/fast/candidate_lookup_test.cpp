/*
 * Checks how the search finds acceptable candidates by position in the value-sorted entries. An
 * arm shape condenses everything except the pruned slot and gives the arm value at a position;
 * PositionNear goes the other way, from a value to an approximate position; the range functions
 * return the positions that lie in a window or pass the relaxed tests. Arm values are compared
 * with the evaluators' results, and ranges with a linear count. All of it depends on arm values
 * never falling as the position rises.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "engine/fast/candidate_lookup.h"
#include "engine/range_problem.h"
#include "engine/fast/plan_of.h"
#include "support/row_names.h"

namespace zarvell {
namespace {

using testing::PrintTo;

struct ShapeCase {
    const char* Name;
    ArrangementKind Arrangement;
    bool R1Fixed, R2Fixed, R3Fixed;
};

class PrunedArmShape : public ::testing::TestWithParam<ShapeCase> {
protected:
    // The arm holding the pruned slot, as the evaluators build it.
    static double ArmValue(ArrangementKind arrangement, ArmSide side, const SearchSlots& slots)
    {
        // Without a divider the whole combination is the arm; in the other cases both arms are
        // computed and the one on the given side is returned.
        if (side == ArmSide::Whole)
            return CombinedResistor(arrangement, slots).Value;
        const Arms arms = DividerArms(arrangement, slots);
        return side == ArmSide::Top ? arms.Top.Value : arms.Bottom.Value;
    }
};

TEST_P(PrunedArmShape, GivesTheEvaluatorsArmValueToTheLastBit)
{
    const ShapeCase& c = GetParam();
    std::mt19937_64 rng(7);
    std::uniform_real_distribution<double> exponent(-6, 15);
    SearchSlots slots;
    // The flags must be set before the plan is made, since it is computed once and then used for
    // all rounds.
    slots[0].IsFixed = c.R1Fixed;
    slots[1].IsFixed = c.R2Fixed;
    slots[2].IsFixed = c.R3Fixed;
    const PrunePlan plan = testing::PrunePlanOf(c.Arrangement, slots);
    for (int i = 0; i < 200; ++i) {
        std::vector<TResistor> entries(20);
        for (TResistor& entry : entries)
            entry = {std::pow(10.0, exponent(rng)), 0.01, true};
        const SortedEntries sorted = SortByValue(entries);
        // Fixed slots receive random candidates too; the evaluators and the shape must both take
        // their values from these. Tolerances of 0, 0.02 and 0.04 differ per slot but must not
        // affect the arm value.
        for (int n = 0; n < 3; ++n)
            slots[n].Candidate = {std::pow(10.0, exponent(rng)), 0.02 * n, true};
        // Taken before the loop overwrites the pruned slot, which still holds a random value at
        // this point; the shape must not include it.
        const ArmShape shape = ShapeOf(plan, slots);
        for (std::size_t p = 0; p < entries.size(); ++p) {
            // Puts the entry at sorted position p into the pruned slot, going through Index
            // because entries itself is unsorted.
            slots[plan.Pruned].Candidate = entries[sorted.Index[p]];
            // A difference in the last bit could put a candidate on the wrong side of a limit, so
            // the bit patterns must match, not just nearly equal values.
            ASSERT_EQ(std::bit_cast<std::uint64_t>(shape.ValueAt(sorted, p)),
                      std::bit_cast<std::uint64_t>(ArmValue(c.Arrangement, plan.Arm.Side, slots)));
            if (p > 0) {
                // Searching by position needs this order. It is not strict, because a dominant
                // partner can round different entries to one arm value.
                ASSERT_LE(shape.ValueAt(sorted, p - 1), shape.ValueAt(sorted, p));
            }
        }
    }
}

TEST_P(PrunedArmShape, PositionNearHitsTheFirstPositionForWellConditionedValues)
{
    const ShapeCase& c = GetParam();
    std::mt19937_64 rng(11);
    // A narrower spread than in the previous test: an entry of 1e6 beside a partner of 1 still
    // shifts the parallel value by about one part in a million, far more than rounding does.
    std::uniform_real_distribution<double> exponent(0, 6);
    SearchSlots slots;
    slots[0].IsFixed = c.R1Fixed;
    slots[1].IsFixed = c.R2Fixed;
    slots[2].IsFixed = c.R3Fixed;
    const PrunePlan plan = testing::PrunePlanOf(c.Arrangement, slots);
    for (int i = 0; i < 200; ++i) {
        std::vector<TResistor> entries(30);
        for (TResistor& entry : entries)
            entry = {std::pow(10.0, exponent(rng)), 0.0, true};
        const SortedEntries sorted = SortByValue(entries);
        for (int n = 0; n < 3; ++n)
            slots[n].Candidate = {std::pow(10.0, exponent(rng)), 0.0, true};
        const ArmShape shape = ShapeOf(plan, slots);
        for (std::size_t p = 0; p < entries.size(); ++p) {
            const double x = shape.ValueAt(sorted, p);
            std::size_t first = p;
            // Steps back over equal arm values. If positions 4 and 5 both give x, the first
            // position is 4 even when p is 5.
            while (first > 0 && shape.ValueAt(sorted, first - 1) >= x)
                --first;
            const std::size_t near = shape.PositionNear(sorted, x);
            // PositionNear is an estimate, so a neighbouring position is also accepted. The larger
            // position comes first in the subtraction because the type is unsigned.
            EXPECT_LE(near > first ? near - first : first - near, 1u) << "x " << x;
        }
    }
}

// The rows cover an arm of one resistor, a parallel or series partner that is free or fixed, and
// three in parallel with the pruned slot in different places. With R2 and R3 fixed, for instance,
// only R1 is left to prune.
const ShapeCase ShapeCases[] = {
    {"Single", ArrangementKind::R2, false, false, false},
    {"ParallelPartnerFree", ArrangementKind::R3SP, false, false, false},
    {"ParallelPartnerFixed", ArrangementKind::R3PS, false, true, true},
    {"SeriesPartnerFree", ArrangementKind::R3S2S, false, false, false},
    {"SeriesPartnerFixed", ArrangementKind::R32SS, true, false, true},
    {"ThreeParallelLast", ArrangementKind::R3P, false, false, false},
    {"ThreeParallelFirst", ArrangementKind::R3P, false, true, true},
    {"ThreeParallelSecond", ArrangementKind::R3P, true, false, true},
};

INSTANTIATE_TEST_SUITE_P(Forms, PrunedArmShape, ::testing::ValuesIn(ShapeCases), testing::ByRowName());

TEST(ArmShape, PositionNearIsAtAnEndWhenNoMemberReachesTheValue)
{
    const SortedEntries sorted = SortByValue(std::vector<TResistor>{{10, 0, true}, {20, 0, true}, {30, 0, true}});
    const ArmShape parallel{ArmShape::ArmPlacement::InParallel, 0.0, 1.0 / 100.0};
    // The entries 10, 20 and 30 beside 100 give about 9.1, 16.7 and 23.1. No entry can bring the
    // arm to 150, so the answer is 3, one past the last position, while 1 lies below them all.
    EXPECT_EQ(parallel.PositionNear(sorted, 150.0), 3u);
    EXPECT_EQ(parallel.PositionNear(sorted, 1.0), 0u);
    const ArmShape series{ArmShape::ArmPlacement::InSeries, 100.0};
    // Added to 100, the entries give 110, 120 and 130, so 50 maps to the first position and 500 to
    // the one past the end.
    EXPECT_EQ(series.PositionNear(sorted, 50.0), 0u);
    EXPECT_EQ(series.PositionNear(sorted, 500.0), 3u);
}

using ArmPlacement = ArmShape::ArmPlacement;

class CandidateRange : public ::testing::Test {
protected:
    // One generator feeds all the helpers, so adding or reordering a draw changes every case that
    // follows it.
    std::mt19937_64 Rng{31};

    double Value() { return std::pow(10.0, std::uniform_real_distribution<double>(-6, 15)(Rng)); }

    // Entries with repeated values; sometimes none or one.
    SortedEntries Sorted()
    {
        // Sizes run from 0 to 40, so empty and single-entry lists occur as well.
        std::vector<TResistor> entries(static_cast<std::size_t>(std::uniform_int_distribution<int>(0, 40)(Rng)));
        // Copying the previous value about a quarter of the time creates ties, where a search
        // could stop in the middle of a run.
        for (std::size_t i = 0; i < entries.size(); ++i)
            entries[i] = {i > 0 && Rng() % 4 == 0 ? entries[i - 1].Value : Value(), 0.0, true};
        return SortByValue(entries);
    }

    ArmShape Shape()
    {
        // Casting 0 to 3 assumes that the placements are numbered that way; a further one would
        // not be drawn.
        const auto kind = static_cast<ArmPlacement>(Rng() % 4);
        const double q1 = Value(), q2 = Value();
        return {kind, q1, 1.0 / q1, 1.0 / q2};
    }

    // An edge on an arm value the search will meet, next to one, or anywhere.
    double Edge(const SortedEntries& sorted, const ArmShape& shape)
    {
        // An empty list has no arm value to aim at and would make the modulo below divide by zero.
        if (sorted.Values.empty() || Rng() % 4 == 0)
            return Value();
        const double arm = shape.ValueAt(sorted, Rng() % sorted.Values.size());
        // Gives -1, 0 or 1 with about equal chance: just below the arm value, exactly on it, or
        // just above. These are the edges where an inclusive comparison and a strict one differ.
        const int ulps = static_cast<int>(Rng() % 3) - 1;
        return ulps == 0 ? arm : std::nextafter(arm, ulps * 1e300);
    }

    // How many positions have an arm value that satisfies holds.
    template <class Pred>
    static std::size_t CountArms(const SortedEntries& sorted, const ArmShape& shape, const Pred& holds)
    {
        // A full scan that does not rely on the order of the entries, which makes it an
        // independent check on the search.
        std::size_t count = 0;
        for (std::size_t p = 0; p < sorted.Values.size(); ++p)
            count += holds(shape.ValueAt(sorted, p)) ? 1 : 0;
        return count;
    }
};

TEST_F(CandidateRange, HoldsExactlyThePositionsWhoseArmLiesInTheWindow)
{
    constexpr double Infinity = std::numeric_limits<double>::infinity();
    for (int i = 0; i < 20000; ++i) {
        const SortedEntries sorted = Sorted();
        const ArmShape shape = Shape();
        ArmValueWindow window{Edge(sorted, shape), Edge(sorted, shape)};
        if (window.Low > window.High)
            std::swap(window.Low, window.High);
        // An open end is tried in about one case in eight on each side; with -Infinity below, the
        // range must begin at 0.
        if (Rng() % 8 == 0)
            window.Low = -Infinity;
        if (Rng() % 8 == 0)
            window.High = Infinity;
        const Positions positions = PositionsInWindow(sorted, shape, window);
        // Both counts together fix the range. For arms 10, 20, 20, 40 and a window of 20 to 30,
        // one arm lies below and two inside, so the range is 1 to 3. If End came before Begin, the
        // unsigned difference would wrap and the second check would fail.
        ASSERT_EQ(positions.Begin, CountArms(sorted, shape, [&](double arm) { return arm < window.Low; }));
        ASSERT_EQ(positions.End - positions.Begin, CountArms(sorted, shape, [&](double arm) {
                      return arm >= window.Low && arm <= window.High;
                  }));
    }
}

TEST_F(CandidateRange, HoldsExactlyThePositionsThatPassTheRelaxedTests)
{
    for (int i = 0; i < 5000; ++i) {
        const SortedEntries sorted = Sorted();
        const ArmShape shape = Shape();
        double low = Edge(sorted, shape), high = Edge(sorted, shape);
        if (low > high)
            std::swap(low, high);
        const testing::RangeProblem problem(ArrangementKind::R2P, {low, high}, {0, 0});
        // With the whole network as the arm and zero tolerance, the relaxed tests reduce to the
        // limits low and high, so the count can compare arm values with them directly.
        const RelaxedTests tests(problem, ArmSide::Whole, {}, {0, 0});
        const Positions positions = PositionsPassing(sorted, shape, tests);
        ASSERT_EQ(positions.Begin, CountArms(sorted, shape, [&](double arm) { return arm < low; }));
        ASSERT_EQ(positions.End - positions.Begin,
                  CountArms(sorted, shape, [&](double arm) { return arm >= low && arm <= high; }));
    }
}

}  // namespace
}  // namespace zarvell
