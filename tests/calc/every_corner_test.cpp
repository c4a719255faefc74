/*
 * Checks the gain and divider searches against a separate brute force that tries all tolerance
 * corners of every tuple from a short random list. Each parameterised test hands
 * ExpectBruteForcesListings a callback that draws inputs, runs one calculator on the list and
 * returns its records with the figure to judge and the target window. BruteForce then builds the
 * expected tuples, and the two lists must agree in order as well as content. Two plain tests pin a
 * parallel pair worked out by hand and the gains that no amplifier can have.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <random>
#include <vector>

#include "calc/divider.h"
#include "calc/resistor_value.h"
#include "calc/search_paths.h"
#include "calculators/gain/gain_search.h"
#include "support/record_collecting_sink.h"
#include "support/row_names.h"

namespace zarvell {
namespace {

using testing::TableOf;

const NumberSeparators English{".", ","};

// A circuit's figure from its parts' values, written out by hand for each arrangement.
using Figure = std::function<double(const std::array<double, 3>& parts)>;

// Needs non-zero resistances. The random lists start at 100 ohm and tolerances end at 20 %, so no
// corner used here divides by zero.
double Parallel(double a, double b) { return 1.0 / (1.0 / a + 1.0 / b); }

// The top and bottom arms of the divider arrangements.
std::array<double, 2> DividerArmsOf(ArrangementKind arrangement, const std::array<double, 3>& r)
{
    // r holds R1, R2 and R3 in that order. For 1000, 2200 and 2200 ohm, R3SP gives arms of 1000
    // and 1100, while R3S2S gives 1000 and 4400. The default serves two parts and ignores r[2].
    switch (arrangement) {
    case ArrangementKind::R3SP: return {r[0], Parallel(r[1], r[2])};
    case ArrangementKind::R3PS: return {Parallel(r[0], r[2]), r[1]};
    case ArrangementKind::R32SS: return {r[0] + r[1], r[2]};
    case ArrangementKind::R3S2S: return {r[0], r[1] + r[2]};
    default: return {r[0], r[1]};
    }
}

// Lowest and highest figure over all 2^n corners of the parts' tolerances.
std::array<double, 2> CornerRange(const Figure& figure, const std::array<TResistor, 3>& parts, int count)
{
    double low = INFINITY, high = -INFINITY;
    // Bit n of corner picks the end of part n's tolerance: set for high, clear for low. With two
    // parts, corner 2 is binary 10, so R1 is low and R2 high. Corners are enough because each
    // figure used here moves in one direction with each part as long as the values are positive.
    for (int corner = 0; corner < (1 << count); ++corner) {
        // Parts past count keep 1.0, which the two-part figures do not read.
        std::array<double, 3> values{1.0, 1.0, 1.0};
        for (int n = 0; n < count; ++n)
            values[static_cast<std::size_t>(n)] =
                parts[static_cast<std::size_t>(n)].Value *
                (((corner >> n) & 1) != 0 ? 1.0 + parts[static_cast<std::size_t>(n)].Tol
                                          : 1.0 - parts[static_cast<std::size_t>(n)].Tol);
        const double value = figure(values);
        low = std::min(low, value);
        high = std::max(high, value);
    }
    return {low, high};
}

// Every ordered tuple of entries, R1 outermost, whose every corner lies within [min, max].
std::vector<std::array<TResistor, 3>> BruteForce(const CandidateTable& table, int count, const Figure& figure,
                                                 double min, double max)
{
    std::vector<std::array<TResistor, 3>> passing;
    const auto entries = table.Entries();
    const std::size_t n = entries.size();
    // With two parts the innermost loop runs once, and the third part is an empty TResistor that
    // CornerRange does not touch.
    const std::size_t third = count == 3 ? n : 1;
    // The work grows with the cube of the list: 7 entries and three parts make 343 tuples of eight
    // corners each, so lists have to stay short. The same entry may fill several positions.
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = 0; j < n; ++j)
            for (std::size_t k = 0; k < third; ++k) {
                const std::array<TResistor, 3> parts{entries[i], entries[j], count == 3 ? entries[k] : TResistor{}};
                const auto [low, high] = CornerRange(figure, parts, count);
                // Both ends are inclusive, so a corner exactly on the edge of the window passes.
                if (low >= min && high <= max)
                    passing.push_back(parts);
            }
    return passing;
}

void ExpectSameCombinations(const std::vector<ResultRecord>& records,
                            const std::vector<std::array<TResistor, 3>>& expected, int count)
{
    // Fatal, because the loop below indexes expected with the positions of records. It leaves only
    // this helper, and the caller goes on with its next round.
    ASSERT_EQ(records.size(), expected.size());
    for (std::size_t n = 0; n < records.size(); ++n)
        for (std::size_t slot = 0; slot < static_cast<std::size_t>(count); ++slot) {
            // Exact equality rather than a near match: expected holds the table's entries
            // unchanged, and a listed part has to be one of them.
            EXPECT_EQ(records[n].Parts[slot].Value, expected[n][slot].Value) << "result " << n << " R" << slot + 1;
            EXPECT_EQ(records[n].Parts[slot].Tol, expected[n][slot].Tol) << "result " << n << " R" << slot + 1;
        }
}

// Small random lists of stock values with mixed tolerances, so that parallel pairs of
// different tolerances are common.
CandidateTable RandomList(std::mt19937_64& rng)
{
    constexpr double Values[] = {100, 150, 220, 330, 470, 680, 1000, 1500, 2200, 3300, 4700};
    constexpr double Tolerances[] = {0.1, 1, 5, 10, 20};
    std::string lines;
    // Draws are with replacement, so a list may repeat a value with the same or another tolerance.
    // Tolerances are written in per cent.
    for (int n = 0; n < 7; ++n)
        lines += std::to_string(Values[rng() % std::size(Values)]) + "," +
                 std::to_string(Tolerances[rng() % std::size(Tolerances)]) + "\n";
    return TableOf(lines);
}

struct CornerRow {
    const char* Name;
    ArrangementKind Arrangement;
    SearchPath Path;
};

// One round of a calculator: what it listed, the figure a brute force judges, and the window.
struct Round {
    std::vector<ResultRecord> Records;
    // Must own what it captures, since it is called after the runner's local inputs are gone.
    Figure Judged;
    double Target = 0.0;
    // In per cent; divided by 100 before the window is built, so 5 around a target of 2 means 1.9
    // to 2.1.
    double TolPercent = 0.0;
};

using RoundRunner = std::function<Round(int round, const CandidateTable& table, std::mt19937_64& rng)>;

// The leading :: is needed: inside zarvell, a plain testing means zarvell::testing, where the
// project's own helpers live.
class EveryCorner : public ::testing::TestWithParam<CornerRow> {
protected:
    // Forty rounds over random lists, each listing exactly what the brute force keeps within
    // the target's window at every corner; enough of them list something.
    static void ExpectBruteForcesListings(std::uint64_t seed, const RoundRunner& run)
    {
        const CornerRow& row = GetParam();
        const int count = UsesThreeResistors(row.Arrangement) ? 3 : 2;
        // One generator feeds both the lists and the runner's inputs, so the seed settles all
        // forty rounds.
        std::mt19937_64 rng(seed);
        int listed = 0;
        for (int n = 0; n < 40; ++n) {
            const CandidateTable table = RandomList(rng);
            const Round round = run(n, table, rng);
            const double tol = round.TolPercent / 100.0;
            ExpectSameCombinations(
                round.Records,
                BruteForce(table, count, round.Judged, (1.0 - tol) * round.Target, (1.0 + tol) * round.Target), count);
            listed += static_cast<int>(round.Records.size());
        }
        // Guards against a hollow pass, since two empty listings would agree in every round.
        EXPECT_GT(listed, 20);
    }
};

TEST_P(EveryCorner, GainListsExactlyTheCombinationsEveryCornerKeepsInTheWindow)
{
    const CornerRow& row = GetParam();
    // The seed depends on the arrangement alone, so the literal and fast rows of one arrangement
    // meet the same lists and targets.
    ExpectBruteForcesListings(
        static_cast<std::uint64_t>(row.Arrangement) * 31 + 7,
        [&row](int round, const CandidateTable& table, std::mt19937_64& rng) {
            GainInputs inputs;
            inputs.Arrangement = row.Arrangement;
            // Odd rounds are inverting. Targets start at 1.5, above the gain of 1 that a
            // non-inverting amplifier cannot reach.
            inputs.Inverting = round % 2 == 1;
            inputs.Gain = std::uniform_real_distribution<double>(1.5, 12.0)(rng);
            inputs.TolPercent = std::uniform_real_distribution<double>(5.0, 40.0)(rng);
            testing::RecordCollectingSink sink;
            CalculateGain(inputs, table, English, sink, testing::OptionsFor(row.Path));
            const Figure gain = [arrangement = row.Arrangement, inverting = inputs.Inverting](const std::array<double, 3>& r) {
                const auto arms = DividerArmsOf(arrangement, r);
                // Arms of 10,000 and 1,000 ohm give a gain of 11, or 10 when inverting.
                return (inverting ? 0.0 : 1.0) + arms[0] / arms[1];
            };
            return Round{sink.Records, gain, inputs.Gain, inputs.TolPercent};
        });
}

TEST_P(EveryCorner, DividerJudgedAtEveryCornerListsWhatBruteForceFinds)
{
    const CornerRow& row = GetParam();
    ExpectBruteForcesListings(
        static_cast<std::uint64_t>(row.Arrangement) * 57 + 3,
        [&row](int, const CandidateTable& table, std::mt19937_64& rng) {
            DivInputs inputs;
            inputs.Arrangement = row.Arrangement;
            inputs.Ratio = std::uniform_real_distribution<double>(0.1, 0.6)(rng);
            inputs.TolPercent = std::uniform_real_distribution<double>(5.0, 40.0)(rng);
            // Makes the divider search judge corners instead of combined tolerances; the gain test
            // above compares with the same brute force without setting it.
            inputs.Checks.EveryCorner = true;
            testing::RecordCollectingSink sink;
            CalculateDivider(inputs, table, English, sink, testing::OptionsFor(row.Path));
            const Figure ratio = [arrangement = row.Arrangement](const std::array<double, 3>& r) {
                const auto arms = DividerArmsOf(arrangement, r);
                return arms[1] / (arms[0] + arms[1]);
            };
            return Round{sink.Records, ratio, inputs.Ratio, inputs.TolPercent};
        });
}

constexpr CornerRow CornerRows[] = {
    {"TwoPartsLiteral", ArrangementKind::R2, SearchPath::Literal},
    {"TwoPartsFast", ArrangementKind::R2, SearchPath::Fast},
    {"SeriesThenParallelFast", ArrangementKind::R3SP, SearchPath::Fast},
    {"ParallelThenSeriesFast", ArrangementKind::R3PS, SearchPath::Fast},
    {"ParallelThenSeriesLiteral", ArrangementKind::R3PS, SearchPath::Literal},
    {"TwoInSeriesOverOneFast", ArrangementKind::R32SS, SearchPath::Fast},
    {"OneOverTwoInSeriesFast", ArrangementKind::R3S2S, SearchPath::Fast},
};

INSTANTIATE_TEST_SUITE_P(Arrangements, EveryCorner, ::testing::ValuesIn(CornerRows), testing::ByRowName());

// 1 kΩ 20 % in parallel with 1 kΩ 0 %: the combined tolerance says ±10 %, but with the first
// part 20 % low the pair is 11.1 % low.
TEST(EveryCornerOfAParallelPair, TakesOutWhatTheCombinedToleranceUnderstatesAndSaysHowMany)
{
    RVInputs inputs;
    inputs.Arrangement = ArrangementKind::R2P;
    inputs.Value = 500.0;
    // The window is 447.5 to 552.5 ohm. The mixed pair runs from 800 ∥ 1000 = 444.4 to 1200 ∥ 1000
    // = 545.5, so only its low corner fails.
    inputs.TolPercent = 10.5;
    const CandidateTable table = TableOf("1000,20\n1000,0");
    testing::RecordCollectingSink combined;
    CalculateResistorValue(inputs, table, English, combined);
    // The only change between the two runs, so a difference between the sinks comes from it.
    inputs.Checks.EveryCorner = true;
    testing::RecordCollectingSink corners;
    CalculateResistorValue(inputs, table, English, corners);

    // 20 % ∥ 0 % in either order, and 0 % ∥ 0 %; 20 % ∥ 20 % is out either way.
    EXPECT_EQ(combined.Records.size(), 3u);
    ASSERT_EQ(corners.Records.size(), 1u);
    EXPECT_EQ(corners.Records[0].Parts[0].Tol, 0.0);
    EXPECT_EQ(corners.Lines.back(),
              "Every corner judged: 2 combinations that the combined tolerances pass fail at a corner and are left out.");
}

TEST(GainTarget, NoAmplifierReachesAGainItsKindCannotHave)
{
    GainInputs inputs;
    // A non-inverting gain is 1 plus a positive quotient of resistances, so exactly 1 is out of
    // reach. An inverting gain is the quotient itself, which can be 1 but not 0.
    inputs.Gain = 1.0;
    EXPECT_TRUE(UnreachableGain(inputs));
    inputs.Inverting = true;
    EXPECT_FALSE(UnreachableGain(inputs));
    inputs.Gain = 0.0;
    EXPECT_TRUE(UnreachableGain(inputs));
}

}  // namespace
}  // namespace zarvell
