/*
 * Checks the position ranges found by the candidate search against a plain count over all
 * positions. The fixture draws sorted entries, an arm shape and window edges from one generator,
 * so the order of the draws determines the cases. One test passes a window directly to
 * PositionsInWindow, the other reaches PositionsPassing through relaxed tests, and both expect the
 * same positions a linear scan would select.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "engine/candidate_range.h"
#include "engine/range_problem.h"

namespace zarvell {
namespace {

using TKind = TArmShape::TKind;

class CandidateRange : public ::testing::Test {
protected:
    std::mt19937_64 rng_{31};

    // Drawing the exponent evenly spreads values over all magnitudes from 1e-6 to 1e15; drawing
    // the value itself would give almost only huge ones.
    double Value() { return std::pow(10.0, std::uniform_real_distribution<double>(-6, 15)(rng_)); }

    // Entries with repeated values; sometimes none or one.
    TSortedEntries Sorted()
    {
        std::vector<TResistor> entries(static_cast<std::size_t>(std::uniform_int_distribution<int>(0, 40)(rng_)));
        // About one entry in four copies its predecessor, giving runs of equal values that a range
        // must take in or leave out whole. The first entry has nothing to copy.
        for (std::size_t i = 0; i < entries.size(); ++i)
            entries[i] = {i > 0 && rng_() % 4 == 0 ? entries[i - 1].Value : Value(), 0.0, true};
        return SortByValue(entries);
    }

    TArmShape Shape()
    {
        // The cast relies on the kinds being numbered 0 to 3.
        const auto kind = static_cast<TKind>(rng_() % 4);
        const double q1 = Value(), q2 = Value();
        // All fields are filled whatever the kind, with the third kept as the reciprocal of the
        // second.
        return {kind, q1, 1.0 / q1, 1.0 / q2};
    }

    // An edge on an arm value the search will meet, next to one, or anywhere.
    double Edge(const TSortedEntries& sorted, const TArmShape& shape)
    {
        // The empty check comes first because the position below is drawn modulo the entry count.
        if (sorted.Values.empty() || rng_() % 4 == 0)
            return Value();
        const double arm = shape.ValueAt(sorted, rng_() % sorted.Values.size());
        const int ulps = static_cast<int>(rng_() % 3) - 1;
        // The sign of ulps sets the direction: 1 moves to the next double above the arm value, -1
        // to the next below. 1e300 is merely a target far beyond any arm value here.
        return ulps == 0 ? arm : std::nextafter(arm, ulps * 1e300);
    }

    // How many positions have an arm value that satisfies holds.
    template <class Pred>
    static std::size_t CountArms(const TSortedEntries& sorted, const TArmShape& shape, const Pred& holds)
    {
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
        const TSortedEntries sorted = Sorted();
        const TArmShape shape = Shape();
        TArmWindow window{Edge(sorted, shape), Edge(sorted, shape)};
        // Only ordered windows are tested here, so reversed edges are swapped.
        if (window.Low > window.High)
            std::swap(window.Low, window.High);
        if (rng_() % 8 == 0)
            window.Low = -Infinity;
        if (rng_() % 8 == 0)
            window.High = Infinity;
        const TPositions positions = PositionsInWindow(sorted, shape, window);
        // Arm values ascend with position, so the number below the window is also where the range
        // begins. With arms 10, 20, 20, 40 and a window of 20 to 30, Begin is 1 and End is 3.
        ASSERT_EQ(positions.Begin, CountArms(sorted, shape, [&](double arm) { return arm < window.Low; }));
        ASSERT_EQ(positions.End - positions.Begin, CountArms(sorted, shape, [&](double arm) {
                      return arm >= window.Low && arm <= window.High;
                  }));
    }
}

TEST_F(CandidateRange, HoldsExactlyThePositionsThatPassTheRelaxedTests)
{
    for (int i = 0; i < 5000; ++i) {
        const TSortedEntries sorted = Sorted();
        const TArmShape shape = Shape();
        double low = Edge(sorted, shape), high = Edge(sorted, shape);
        if (low > high)
            std::swap(low, high);
        // The same edges now serve as the limits of a problem, so both ends must remain inclusive
        // after passing through the relaxed tests.
        const testing::TRangeProblem problem(TArrangement::R2P, {low, high}, {0, 0});
        const TRelaxedTests tests(problem, TArmSide::Whole, {}, {0, 0});
        const TPositions positions = PositionsPassing(sorted, shape, tests);
        ASSERT_EQ(positions.Begin, CountArms(sorted, shape, [&](double arm) { return arm < low; }));
        ASSERT_EQ(positions.End - positions.Begin,
                  CountArms(sorted, shape, [&](double arm) { return arm >= low && arm <= high; }));
    }
}

}  // namespace
}  // namespace zarvell
