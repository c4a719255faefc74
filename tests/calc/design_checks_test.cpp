/*
 * Tests how temperature drift, power limits and a minimum divider current change what the searches
 * accept. Drift is proved by equivalence: a search given a drift must match one whose list and
 * fixed rows were widened beforehand. Worst-case powers are compared with hand-worked figures, and
 * the limits with an unrestricted first run, whose records predict which lines a restricted second
 * run keeps. That prediction relies on record n belonging to output line n + 2, after the heading
 * and a blank line. Most comparisons of whole searches run on both the literal and the fast path.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "calc/divider.h"
#include "calc/part_power.h"
#include "calc/psu_divider.h"
#include "calc/resistor_value.h"
#include "calc/search_paths.h"
#include "calc/temperature_drift.h"
#include "support/record_collecting_sink.h"
#include "support/row_names.h"

namespace zarvell {
namespace {

using testing::PrintTo;
using testing::TableOf;

const NumberSeparators English{".", ","};

// ---- Temperature drift: the same search as on a list whose tolerances are that much wider.

constexpr std::string_view StockList = "1000,1\n1200,5\n1500,1\n1800,0.1\n2200,1\n2700,5\n3300,1\n3900,2\n"
                                       "4700,1\n5600,0.5\n6800,1\n8200,1\n10000,1\n12000,5";

// The list with every tolerance widened by the drift, as a list would have to be written
// to get the same search without it.
CandidateTable WidenedTable(const CandidateTable& table, const TemperatureDrift& drift)
{
    // Table entries hold the tolerance as a fraction, hence the scale of 1.0: 100 ppm/K over 60 K
    // adds 0.006. Value and Valid are carried over unchanged, so the entries keep their order and
    // the two searches can be compared record by record.
    CandidateTable widened;
    for (const TResistor& entry : table.Entries())
        widened.AddResistor({entry.Value, WidenedTolerance(entry.Tol, drift, 1.0), entry.Valid});
    return widened;
}

// Fixed rows hold the tolerance in per cent, hence the scale of 100: the same 100 ppm/K over 60 K
// adds 0.6 here. The rows come in by value, so the caller's copy stays unwidened for the other
// searches.
FixedValues WidenedRows(FixedValues rows, const TemperatureDrift& drift)
{
    for (FixedValueRow& row : rows)
        row.TolPercent = WidenedTolerance(row.TolPercent, drift, 100.0);
    return rows;
}

enum class Calculator { Divider, Psu, Value };

// One calculator set-up for the drift comparison. Target is read according to Which, so a row with
// the wrong calculator would still compile but search for something else.
struct DriftRow {
    const char* Name;
    Calculator Which;
    ArrangementKind Arrangement;
    TemperatureDrift Drift;
    int FixedSlot;  // -1 for none; R1 is 0
    double Target;  // the divider's ratio, the resistor value, or the middle of the output window
};

using Calculate = std::function<void(const CandidateTable&, const FixedValues&, const TemperatureDrift&, ResultSink&,
                                     const SearchOptions&)>;

// Wraps the three calculators in one signature, so a test can vary the table, fixed rows, drift
// and path while all else stays equal. The closure copies the row and builds new inputs on each
// call, so it doesn't depend on the row's lifetime and nothing carries over between runs.
Calculate CalculationOf(const DriftRow& row)
{
    switch (row.Which) {
    case Calculator::Divider:
        return [row](const CandidateTable& table, const FixedValues& fixed, const TemperatureDrift& drift,
                     ResultSink& sink, const SearchOptions& options) {
            DivInputs inputs;
            inputs.Arrangement = row.Arrangement;
            inputs.Ratio = row.Target;
            inputs.TolPercent = 8;
            // This window is judged on the worst-case total, so drift has to narrow it as well as
            // the ratio window.
            inputs.InputImpedance = {false, 2000, 20000};
            // A voltage without a power limit refuses nothing but fills in the part powers, which
            // brings them into the comparison.
            inputs.Checks.Volts = 12;
            inputs.Fixed = fixed;
            inputs.Checks.Drift = drift;
            CalculateDivider(inputs, table, English, sink, options);
        };
    case Calculator::Psu:
        return [row](const CandidateTable& table, const FixedValues& fixed, const TemperatureDrift& drift,
                     ResultSink& sink, const SearchOptions& options) {
            PsuInputs inputs;
            inputs.Arrangement = row.Arrangement;
            // A target of 5 gives a window of 4.7 to 5.3 V.
            inputs.VoutMax = row.Target * 1.06;
            inputs.VoutMin = row.Target * 0.94;
            inputs.IdivMaxUA = 5000;
            inputs.Fixed = fixed;
            inputs.Checks.Drift = drift;
            CalculatePsuDivider(inputs, table, English, sink, options);
        };
    case Calculator::Value:
        break;
    }
    return [row](const CandidateTable& table, const FixedValues& fixed, const TemperatureDrift& drift,
                 ResultSink& sink, const SearchOptions& options) {
        RVInputs inputs;
        inputs.Arrangement = row.Arrangement;
        inputs.Value = row.Target;
        inputs.TolPercent = 5;
        inputs.Checks.Volts = 5;
        inputs.Fixed = fixed;
        inputs.Checks.Drift = drift;
        CalculateResistorValue(inputs, table, English, sink, options);
    };
}

// The figures a search works out from the tolerances; the parts' tolerances are left out,
// as the drifted search shows the list's.
std::vector<double> Figures(const ResultRecord& r)
{
    return {r.Parts[0].Value, r.Parts[1].Value, r.Parts[2].Value, r.Nominal, r.WorstLow, r.WorstHigh,
            r.NominalDeviation, r.LowDeviation, r.HighDeviation, r.MinInputImpedance, r.MaxInputImpedance,
            r.MinOutputImpedance, r.MaxOutputImpedance, r.MinCurrent, r.MaxCurrent, r.PartPower[0],
            r.PartPower[1], r.PartPower[2]};
}

// The figures must be equal to the last bit, not merely close, so both searches have to do the
// same arithmetic. NaN never equals itself in C++, so two missing figures, such as the third power
// of a two-resistor arrangement, are matched explicitly.
bool SameFigures(const ResultRecord& a, const ResultRecord& b)
{
    const std::vector<double> x = Figures(a), y = Figures(b);
    return std::ranges::equal(x, y, [](double p, double q) { return p == q || (std::isnan(p) && std::isnan(q)); });
}

class DriftEquivalence : public ::testing::TestWithParam<std::tuple<DriftRow, SearchPath>> {};

// Runs three searches: with the drift, with tolerances widened in advance and no drift, and with
// neither. The first two must agree in number, order and figures; the third gives an upper bound
// on how many records drift may leave.
TEST_P(DriftEquivalence, AcceptsAndFiguresAsAListWithWiderTolerances)
{
    const auto& [row, path] = GetParam();
    const CandidateTable table = TableOf(StockList);
    FixedValues fixed;
    // The row's tolerance is 1 per cent, which a part in a record shows as the fraction 0.01.
    if (row.FixedSlot >= 0)
        fixed[static_cast<std::size_t>(row.FixedSlot)] = {true, 2200, 1};
    const Calculate calculate = CalculationOf(row);
    testing::RecordCollectingSink drifted, widened, plain;
    calculate(table, fixed, row.Drift, drifted, testing::OptionsFor(path));
    calculate(WidenedTable(table, row.Drift), WidenedRows(fixed, row.Drift), {}, widened, testing::OptionsFor(path));
    calculate(table, fixed, {}, plain, testing::OptionsFor(path));

    // Without this, two empty searches would agree and prove nothing. The size check that follows
    // keeps the loop from indexing past the end of the shorter list.
    ASSERT_FALSE(widened.Records.empty());
    ASSERT_EQ(drifted.Records.size(), widened.Records.size());
    for (std::size_t n = 0; n < drifted.Records.size(); ++n) {
        EXPECT_TRUE(SameFigures(drifted.Records[n], widened.Records[n])) << "record " << n;
        for (int part = 0; part < drifted.Records[n].PartCount; ++part) {
            const TResistor& shown = drifted.Records[n].Parts[static_cast<std::size_t>(part)];
            // A part must appear with its listed tolerance. Under 100 ppm/K from -40 to 85, a 1 %
            // part is searched at 1.65 %, and showing that value would match no entry.
            const bool listed = std::ranges::any_of(table.Entries(), [&](const TResistor& entry) {
                return entry.Value == shown.Value && entry.Tol == shown.Tol;
            });
            EXPECT_TRUE(listed || (shown.Value == 2200 && shown.Tol == 0.01)) << "record " << n << " part " << part;
        }
    }
    // Drift only narrows what is accepted.
    EXPECT_LE(drifted.Records.size(), plain.Records.size());
}

// Drift is the TCR in ppm/K, then the lowest and highest temperature. The rows vary which end lies
// farther from 25: {250, -55, 30} is 80 K away at the cold end and adds 2 %, while {300, -40, 125}
// is 100 K away at the hot end and adds 3 %.
const DriftRow DriftRows[] = {
    {"Divider2RIndustrialRange", Calculator::Divider, ArrangementKind::R2, {100, -40, 85}, -1, 0.3},
    {"Divider3RSPColdEndFarther", Calculator::Divider, ArrangementKind::R3SP, {250, -55, 30}, -1, 0.3},
    {"Divider3R2SSFixedR2", Calculator::Divider, ArrangementKind::R32SS, {400, 0, 70}, 1, 0.3},
    {"Psu3RPSFixedR3", Calculator::Psu, ArrangementKind::R3PS, {300, -40, 125}, 2, 5},
    {"Psu2R", Calculator::Psu, ArrangementKind::R2, {300, 25, 125}, -1, 5},
    {"Value2RS", Calculator::Value, ArrangementKind::R2S, {200, -40, 85}, -1, 4700},
    {"Value3RPFixedR1", Calculator::Value, ArrangementKind::R3P, {300, -20, 60}, 0, 1000},
};

INSTANTIATE_TEST_SUITE_P(Cases, DriftEquivalence,
                         ::testing::Combine(::testing::ValuesIn(DriftRows), testing::BothSearchPaths()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).Name) +
                                    testing::SearchPathName(std::get<1>(info.param));
                         });

// The records too, powers included, are the same from the literal and the fast search.
TEST(DriftEquivalence, LiteralAndFastSearchesKeepTheSameRecords)
{
    const CandidateTable table = TableOf(StockList);
    for (const DriftRow& row : DriftRows) {
        // Declared inside the loop so that a slot fixed for one row isn't still fixed for the
        // next.
        FixedValues fixed;
        if (row.FixedSlot >= 0)
            fixed[static_cast<std::size_t>(row.FixedSlot)] = {true, 2200, 1};
        testing::RecordCollectingSink literal, fast;
        CalculationOf(row)(table, fixed, row.Drift, literal, testing::OptionsFor(SearchPath::Literal));
        CalculationOf(row)(table, fixed, row.Drift, fast, testing::OptionsFor(SearchPath::Fast));
        EXPECT_EQ(fast.Lines, literal.Lines) << row.Name;
        // A difference in size ends the whole test here, so later rows go unchecked until it is
        // resolved.
        ASSERT_EQ(fast.Records.size(), literal.Records.size()) << row.Name;
        for (std::size_t n = 0; n < fast.Records.size(); ++n)
            EXPECT_TRUE(SameFigures(fast.Records[n], literal.Records[n])) << row.Name << " record " << n;
    }
}

struct WideningRow {
    const char* Name;
    TemperatureDrift Drift;
    double Tol;
    // The scale of Tol and Expected: 1 for a fraction, 100 for per cent. The drift is computed as
    // a fraction and must be multiplied by this before it is added.
    double UnitsPerFraction;
    double Expected;
};

class ToleranceWidening : public ::testing::TestWithParam<WideningRow> {};

// Only the end farther from 25 counts; the two distances aren't added. From -10 to 85 they are 35
// and 60 K, so 100 ppm/K adds 0.006 to 0.01.
TEST_P(ToleranceWidening, AddsTcrTimesTheLargerDistanceFrom25Degrees)
{
    const WideningRow& row = GetParam();
    EXPECT_DOUBLE_EQ(WidenedTolerance(row.Tol, row.Drift, row.UnitsPerFraction), row.Expected);
}

// 100 ppm/K over 60 K is 0.6 %.
const WideningRow WideningRows[] = {
    {"HotEndFarther", {100, -10, 85}, 0.01, 1.0, 0.016},
    {"ColdEndFarther", {100, -35, 50}, 0.01, 1.0, 0.016},
    {"InPerCent", {100, -35, 50}, 1.0, 100.0, 1.6},
    {"RangeAbove25", {100, 50, 85}, 0.01, 1.0, 0.016},
    {"At25NothingChanges", {100, 25, 25}, 0.05, 1.0, 0.05},
    {"NoTcrNothingChanges", {0, -40, 85}, 0.05, 1.0, 0.05},
};

INSTANTIATE_TEST_SUITE_P(Cases, ToleranceWidening, ::testing::ValuesIn(WideningRows), testing::ByRowName());

// 1000 ppm/K from 25 to -35 °C adds 6 % to each 1 % part: the ratio may stray 7 %, more
// than a 5 % window allows and within 10 %; the line shows the list's 1 %.
TEST(TemperatureDrift, NarrowsTheWindowButLinesShowTheListsTolerance)
{
    DivInputs inputs;
    inputs.Ratio = 0.5;
    inputs.Checks.Drift = {1000, -35, 85};
    // With a single entry the only candidate is 1000 over 1000. Its worst high ratio is 1070 /
    // (930 + 1070) = 0.535, 7 % above the target.
    const CandidateTable table = TableOf("1000,1");
    testing::CollectingSink narrow, wide;
    inputs.TolPercent = 5;
    CalculateDivider(inputs, table, English, narrow);
    // Two lines are the heading and the blank line, so nothing was accepted.
    EXPECT_EQ(narrow.Lines.size(), 2u);
    inputs.TolPercent = 10;
    CalculateDivider(inputs, table, English, wide);
    ASSERT_EQ(wide.Lines.size(), 3u);
    EXPECT_NE(wide.Lines[2].find("R1 =     1,000.00 (1.0%)  R2 =     1,000.00 (1.0%)"), std::string::npos)
        << wide.Lines[2];
}

TEST(TemperatureDrift, TcrWithoutATemperatureRangeChangesNoLine)
{
    DivInputs inputs;
    inputs.Ratio = 0.3;
    testing::CollectingSink plain, drifted;
    CalculateDivider(inputs, TableOf(StockList), English, plain);
    // Only the TCR changes between the runs; the temperatures keep their initial values.
    inputs.Checks.Drift.TcrPpm = 500;
    CalculateDivider(inputs, TableOf(StockList), English, drifted);
    EXPECT_EQ(drifted.Lines, plain.Lines);
}

// ---- Power per resistor, hand-checked.

struct PowerRow {
    const char* Name;
    ArrangementKind Arrangement;
    SearchSlots Slots;
    double Voltage;
    PartPowers Expected;
};

// Two-resistor arrangements leave out r3, and its slot then holds a value-initialised TResistor.
SearchSlots PartsOf(TResistor r1, TResistor r2, TResistor r3 = {})
{
    SearchSlots slots;
    slots[0].Candidate = r1;
    slots[1].Candidate = r2;
    slots[2].Candidate = r3;
    return slots;
}

class WorstPower : public ::testing::TestWithParam<PowerRow> {};

// Each resistor's maximum is found separately, so the three figures may come from different
// tolerance corners and need not occur together.
TEST_P(WorstPower, IsTheHighestOverTheToleranceCorners)
{
    const PowerRow& row = GetParam();
    const PartPowers powers = WorstPartPowers(row.Arrangement, row.Slots, row.Voltage);
    for (std::size_t n = 0; n < 3; ++n) {
        // NaN would fail the equality check even against NaN, so a missing resistor is tested on
        // its own.
        if (std::isnan(row.Expected[n]))
            EXPECT_TRUE(std::isnan(powers[n])) << "R" << n + 1;
        else
            EXPECT_DOUBLE_EQ(powers[n], row.Expected[n]) << "R" << n + 1;
    }
}

// Rows at 0 % have a single corner, so they check the plain circuit formula; rows with a tolerance
// also check which corner is the worst. Voltage is the one across the whole arrangement.
const PowerRow PowerRows[] = {
    // P1 = V² R1 / (R1 + R2)², which over the corners (R1, R2 at 9900 or 10100) is highest
    // with both low: 100 × 9900 / 19800² = 1/396 W; R2 likewise.
    {"Divider2REqualArmsAt1Percent", ArrangementKind::R2, PartsOf({10000, 0.01, true}, {10000, 0.01, true}), 10,
     {1.0 / 396, 1.0 / 396, NoFigure}},
    // R2 ∥ R3 = 10k, so 5 V across each arm: 25 / 10k and 25 / 20k.
    {"Divider3RSPExact", ArrangementKind::R3SP,
     PartsOf({10000, 0, true}, {20000, 0, true}, {20000, 0, true}), 10, {2.5e-3, 1.25e-3, 1.25e-3}},
    // R1 takes the most with every part low: 5 V across 9900, 1/396 W. R2 takes the most
    // with R1 and itself low but R3 high: the pair is 19800 ∥ 20200 = 9999 ohm and has
    // 10 × 9999 / 19899 V across it; R3 likewise with R2 high.
    {"Divider3RSPParallelPairAt1Percent", ArrangementKind::R3SP,
     PartsOf({10000, 0.01, true}, {20000, 0.01, true}, {20000, 0.01, true}), 10,
     {1.0 / 396, (10.0 * 9999 / 19899) * (10.0 * 9999 / 19899) / 19800,
      (10.0 * 9999 / 19899) * (10.0 * 9999 / 19899) / 19800}},
    // R1 + R2 = 3k carries 4 mA: (4 mA)² × 1k and × 2k; R3 has 12 V across: 144 / 3k.
    {"Divider3R2SSExact", ArrangementKind::R32SS,
     PartsOf({1000, 0, true}, {2000, 0, true}, {3000, 0, true}), 24, {16e-3, 32e-3, 48e-3}},
    // 2 V across the pair in series: as the 2R divider, both low is the worst, 4 / (4 × 990).
    {"Value2RSAt1Percent", ArrangementKind::R2S, PartsOf({1000, 0.01, true}, {1000, 0.01, true}), 2,
     {1.0 / 990, 1.0 / 990, NoFigure}},
    // The whole voltage across each member of a parallel pair, each at its lowest: 25 / 900
    // and 25 / 1800.
    {"Value2RPAt10Percent", ArrangementKind::R2P, PartsOf({1000, 0.1, true}, {2000, 0.1, true}), 5,
     {25.0 / 900, 25.0 / 1800, NoFigure}},
    {"Value3RPExact", ArrangementKind::R3P, PartsOf({100, 0, true}, {200, 0, true}, {400, 0, true}), 2,
     {0.04, 0.02, 0.01}},
};

INSTANTIATE_TEST_SUITE_P(Cases, WorstPower, ::testing::ValuesIn(PowerRows), testing::ByRowName());

TEST(PowerLimit, ZeroSetsNoLimitAndMissingResistorsPass)
{
    EXPECT_TRUE(WithinPowerLimit({5.0, 7.0, NoFigure}, 0.0));
    // The limit is inclusive: exactly 0.25 W passes, and 0.2500001 W below doesn't.
    EXPECT_TRUE(WithinPowerLimit({0.25, 0.125, NoFigure}, 0.25));
    EXPECT_FALSE(WithinPowerLimit({0.25, 0.2500001, NoFigure}, 0.25));
    // Infinity counts as a real figure above any finite limit, unlike NoFigure, which passes.
    EXPECT_FALSE(WithinPowerLimit({0.1, 0.1, std::numeric_limits<double>::infinity()}, 0.25));
}

class PowerInSearch : public ::testing::TestWithParam<SearchPath> {};

// 10k/10k dissipates 1/396 W in each part at 10 V, 1k/1k ten times as much (1/39.6 W).
TEST_P(PowerInSearch, MaxPowerDropsTheLinesOfHotCombinations)
{
    DivInputs inputs;
    inputs.Ratio = 0.5;
    inputs.TolPercent = 5;
    inputs.Checks.Volts = 10;
    // The mixed pairs give ratios of about 0.09 and 0.91, far outside 0.5 with 5 %, so just the
    // two equal pairs are found.
    const CandidateTable table = TableOf("1000,1\n10000,1");
    testing::RecordCollectingSink all, cool;
    CalculateDivider(inputs, table, English, all, testing::OptionsFor(GetParam()));
    // Lies between the two powers, about 0.0253 W for 1k/1k and 0.0025 W for 10k/10k, so it
    // removes the first pair and keeps the second.
    inputs.Checks.MaxPowerW = 0.01;
    CalculateDivider(inputs, table, English, cool, testing::OptionsFor(GetParam()));
    ASSERT_EQ(all.Records.size(), 2u);
    EXPECT_DOUBLE_EQ(all.Records[0].PartPower[0], 1.0 / 39.6);
    EXPECT_DOUBLE_EQ(all.Records[1].PartPower[1], 1.0 / 396);
    ASSERT_EQ(cool.Records.size(), 1u);
    EXPECT_EQ(cool.Records[0].Parts[0].Value, 10000);
    EXPECT_EQ(cool.Lines, std::vector<std::string>({all.Lines[0], all.Lines[1], all.Lines[3]}));
}

TEST_P(PowerInSearch, PsuPowersTakeTheHighestOutputVoltage)
{
    PsuInputs inputs;
    inputs.VoutMax = 5.3;
    inputs.VoutMin = 4.7;
    inputs.IdivMaxUA = 5000;
    testing::RecordCollectingSink sink;
    CalculatePsuDivider(inputs, TableOf(StockList), English, sink, testing::OptionsFor(GetParam()));
    ASSERT_FALSE(sink.Records.empty());
    for (const ResultRecord& record : sink.Records) {
        // Each record's power is worked out again from its own worst-case highest output, not from
        // the window's 5.3 V. This relies on there being no drift to apply: with one, the record
        // would show the list's tolerances, narrower than those the search calculated with.
        const PartPowers expected =
            WorstPartPowers(ArrangementKind::R2, PartsOf(record.Parts[0], record.Parts[1]), record.WorstHigh);
        EXPECT_EQ(record.PartPower[0], expected[0]);
        EXPECT_EQ(record.PartPower[1], expected[1]);
        EXPECT_TRUE(std::isnan(record.PartPower[2]));
    }
}

// The lowest divider current is the records' MinCurrent; a minimum keeps exactly those at
// or above it, in the same order, and drops the others' lines.
TEST_P(PowerInSearch, MinimumDividerCurrentDropsTheLinesBelowIt)
{
    PsuInputs inputs;
    inputs.Arrangement = ArrangementKind::R3SP;
    inputs.VoutMax = 5.3;
    inputs.VoutMin = 4.7;
    inputs.IdivMaxUA = 5000;
    const CandidateTable table = TableOf(StockList);
    testing::RecordCollectingSink all, kept;
    CalculatePsuDivider(inputs, table, English, all, testing::OptionsFor(GetParam()));
    std::vector<double> currents;
    // MinCurrent is in amperes and the limit in microamperes, hence the factor.
    for (const ResultRecord& record : all.Records)
        currents.push_back(record.MinCurrent * 1e6);
    ASSERT_GT(currents.size(), 4u);
    std::vector<double> sorted = currents;
    std::ranges::sort(sorted);
    // The middle value is itself one of the currents, so the record it came from sits exactly on
    // the limit and must be kept. With five currents this is the third lowest.
    inputs.Checks.IdivMinUA = sorted[sorted.size() / 2];
    CalculatePsuDivider(inputs, table, English, kept, testing::OptionsFor(GetParam()));

    // The expected output is the heading and blank line of the unrestricted run, then its
    // surviving lines in their old order.
    std::vector<std::string> expected(all.Lines.begin(), all.Lines.begin() + 2);
    for (std::size_t n = 0; n < all.Records.size(); ++n)
        if (currents[n] >= inputs.Checks.IdivMinUA)
            expected.push_back(all.Lines[n + 2]);
    EXPECT_EQ(kept.Lines, expected);
    // Guards against a limit that removes nothing, which would happen if the lowest current
    // equalled the middle one.
    EXPECT_LT(kept.Records.size(), all.Records.size());
}

INSTANTIATE_TEST_SUITE_P(BothPaths, PowerInSearch, testing::BothSearchPaths(),
                         [](const auto& info) { return testing::SearchPathName(info.param); });

// The maximum keeps its initial value, which has to lie below 2000 for this to fail. The fault is
// read directly from PsuInputFault, with no table or sink.
TEST(MinimumDividerCurrent, AboveTheMaximumStopsTheSearch)
{
    PsuInputs inputs;
    inputs.Checks.IdivMinUA = 2000;
    EXPECT_EQ(PsuInputFault(inputs), "Min divider current is higher than max");
}

}  // namespace
}  // namespace zarvell
