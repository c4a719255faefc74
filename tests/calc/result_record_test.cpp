/*
 * Checks the records that the calculators hand to a sink beside the printed lines. The first tests
 * work out the figures of small searches by hand; PartRanges follows each part back to the range
 * of the list it came from. RecordPaths runs random cases through a plain sink and a record-taking
 * one, on the literal search and on the fast search with three threads, and expects equal lines
 * and equal records.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "library/deviation.h"
#include "calc/divider.h"
#include "calc/psu_divider.h"
#include "calc/random_search_case.h"
#include "calc/resistor_value.h"
#include "calc/search_paths.h"
#include "engine/arrangement.h"
#include "library/list_parser.h"
#include "support/record_collecting_sink.h"
#include "support/row_names.h"

namespace zarvell {
namespace {

using testing::PrintTo;
using testing::TableOf;

const NumberSeparators English{".", ","};

using Calculate = std::function<void(ResultSink&, const SearchOptions&)>;

// NaN equals NaN here: a figure that is missing on both sides is the same.
bool SameFigure(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

// Compares without a tolerance: both searches must arrive at the same doubles, not merely at close
// ones. NaN counts as equal to NaN through SameFigure, since figures that do not apply to a
// calculator are NaN on both sides.
bool SameRecord(const ResultRecord& a, const ResultRecord& b)
{
    // Gathers the floating-point figures in a fixed order so that one loop can compare them. A
    // figure added to the record goes unchecked until it is listed here too.
    const auto figures = [](const ResultRecord& r) {
        return std::vector<double>{r.Parts[0].Value, r.Parts[0].Tol, r.Parts[1].Value, r.Parts[1].Tol,
                                   r.Parts[2].Value, r.Parts[2].Tol, r.Target, r.WindowLow, r.WindowHigh,
                                   r.Nominal, r.WorstLow, r.WorstHigh, r.NominalDeviation, r.LowDeviation,
                                   r.HighDeviation, r.MinInputImpedance, r.MaxInputImpedance,
                                   r.MinOutputImpedance, r.MaxOutputImpedance, r.MinCurrent, r.MaxCurrent};
    };
    const std::vector<double> x = figures(a), y = figures(b);
    for (std::size_t n = 0; n < x.size(); ++n)
        if (!SameFigure(x[n], y[n]))
            return false;
    // The remaining fields are integers, enums or arrays of them, for which plain equality is
    // enough.
    return a.Kind == b.Kind && a.Arrangement == b.Arrangement && a.PartCount == b.PartCount &&
           a.PartRange == b.PartRange && a.DistinctValues == b.DistinctValues && a.SearchOrder == b.SearchOrder;
}

testing::RecordCollectingSink Records(const Calculate& calculate, SearchOptions options)
{
    testing::RecordCollectingSink sink;
    calculate(sink, options);
    return sink;
}

TEST(ResultRecord, DividerRecordHoldsTheFiguresOfItsLine)
{
    DivInputs inputs;
    inputs.Ratio = 0.5;
    inputs.TolPercent = 5;
    testing::RecordCollectingSink sink;
    CalculateDivider(inputs, TableOf("1000,1"), English, sink);
    ASSERT_EQ(sink.Records.size(), 1u);
    const ResultRecord& r = sink.Records[0];
    EXPECT_EQ(r.Kind, RecordKind::Divider);
    EXPECT_EQ(r.PartCount, 2);
    EXPECT_EQ(r.DistinctValues, 1);
    EXPECT_DOUBLE_EQ(r.Nominal, 0.5);
    // The extremes come from opposite corners: one part at 990 and the other at 1010, so the sum
    // is 2000 both times and the ratio is 0.495 or 0.505.
    EXPECT_DOUBLE_EQ(r.WorstLow, 990.0 / 2000.0);
    EXPECT_DOUBLE_EQ(r.WorstHigh, 1010.0 / 2000.0);
    EXPECT_DOUBLE_EQ(r.LowDeviation, -1.0);
    EXPECT_DOUBLE_EQ(r.HighDeviation, 1.0);
    EXPECT_EQ(r.NominalDeviation, 0.0);
    EXPECT_DOUBLE_EQ(r.WindowLow, 0.475);
    EXPECT_DOUBLE_EQ(r.WindowHigh, 0.525);
    // Here both parts move together: the input impedance is their sum, 990 + 990 to 1010 + 1010,
    // and the output impedance is the two in parallel, 495 to 505.
    EXPECT_DOUBLE_EQ(r.MinInputImpedance, 1980.0);
    EXPECT_DOUBLE_EQ(r.MaxInputImpedance, 2020.0);
    EXPECT_DOUBLE_EQ(r.MinOutputImpedance, 495.0);
    EXPECT_DOUBLE_EQ(r.MaxOutputImpedance, 505.0);
    // A plain divider has no current figure; NaN marks it as missing, where 0 would read as a real
    // current.
    EXPECT_TRUE(std::isnan(r.MinCurrent));
    EXPECT_EQ(sink.Lines.back(), "Ratio = 0.5000 ( -1.00%,   1.00%)   R1 =     1,000.00 (1.0%)  R2 =     1,000.00 (1.0%)");
}

TEST(ResultRecord, DividerNominalIsTheCombinationsOwnRatio)
{
    DivInputs inputs;
    inputs.Ratio = 0.3;
    // The window is 0.24 to 0.36. The four ordered pairs give 0.5, 0.25, 0.75 and 0.5, so a single
    // record remains, and its nominal of 0.25 differs from the target of 0.3.
    inputs.TolPercent = 20;
    testing::RecordCollectingSink sink;
    CalculateDivider(inputs, TableOf("3000,0\n1000,0"), English, sink);
    ASSERT_EQ(sink.Records.size(), 1u);
    EXPECT_DOUBLE_EQ(sink.Records[0].Nominal, 0.25);
    EXPECT_DOUBLE_EQ(sink.Records[0].NominalDeviation, DeviationPercent(0.25, 0.3));
}

TEST(ResultRecord, ValueRecordCountsDistinctPartsAndKeepsSearchOrder)
{
    RVInputs inputs;
    inputs.Value = 2000;
    // A window of 800 to 3200 lets all four ordered pairs pass: 2000, 2500, 2500 and 3000, the
    // last with a worst case of 3030.
    inputs.TolPercent = 60;
    inputs.Arrangement = ArrangementKind::R2S;
    testing::RecordCollectingSink sink;
    CalculateResistorValue(inputs, TableOf("1000,1\n1500,1"), English, sink);
    ASSERT_EQ(sink.Records.size(), 4u);
    // In search order the pairs are 1000 + 1000, 1000 + 1500, 1500 + 1000 and 1500 + 1500, so the
    // equal pairs come first and last.
    const std::vector<int> distinct{1, 2, 2, 1};
    for (std::size_t n = 0; n < 4; ++n) {
        EXPECT_EQ(sink.Records[n].SearchOrder, n);
        EXPECT_EQ(sink.Records[n].DistinctValues, distinct[n]);
    }
    const ResultRecord& r = sink.Records[0];
    EXPECT_DOUBLE_EQ(r.Nominal, 2000.0);
    EXPECT_DOUBLE_EQ(r.WorstLow, 1980.0);
    EXPECT_DOUBLE_EQ(r.WorstHigh, 2020.0);
    EXPECT_DOUBLE_EQ(r.WindowLow, 800.0);
    EXPECT_DOUBLE_EQ(r.WindowHigh, 3200.0);
    EXPECT_TRUE(std::isnan(r.MinInputImpedance));
}

TEST(ResultRecord, PsuRecordLiesInsideTheRequiredWindow)
{
    PsuInputs inputs;
    testing::RecordCollectingSink sink;
    CalculatePsuDivider(inputs, TableOf("9760,0.1\n10000,0.1\n10200,0.1\n1000,1"), English, sink);
    // With no records the loop below would pass without checking anything.
    ASSERT_FALSE(sink.Records.empty());
    for (const ResultRecord& r : sink.Records) {
        EXPECT_EQ(r.Kind, RecordKind::Psu);
        EXPECT_DOUBLE_EQ(r.Target, 5.0);
        // Together the next four checks form one chain: window low, worst low, nominal, worst
        // high, window high. Equality is allowed at each link, as window edges are inclusive.
        EXPECT_LE(r.WindowLow, r.WorstLow);
        EXPECT_LE(r.WorstLow, r.Nominal);
        EXPECT_LE(r.Nominal, r.WorstHigh);
        EXPECT_LE(r.WorstHigh, r.WindowHigh);
        EXPECT_LT(r.MinCurrent, r.MaxCurrent);
        EXPECT_LE(r.MaxCurrent, 1000e-6);
        EXPECT_DOUBLE_EQ(r.LowDeviation, DeviationPercent(r.WorstLow, 5.0));
    }
}

class PartRanges : public ::testing::TestWithParam<SearchPath> {};

// Three parts in parallel from two ranges, R3 fixed: each record names the range of each
// part from the list, none for the fixed part, and 1k 1 % keeps its first range though the
// second lists it too.
TEST_P(PartRanges, NameTheRangeEachPartCameFrom)
{
    CandidateTable table;
    LoadResistorList("begin \"E6 1%\"\n1000,1\n1500,1\nend\nbegin drawer\n1000,1\n3000,5\nend\n", table, ".");
    RVInputs inputs;
    inputs.Arrangement = ArrangementKind::R3P;
    inputs.Value = 375;
    // The window of 300 to 450 lets 3000 in only beside a 1000: with the fixed 1000 they give
    // about 428.6. Two 1000 ohm parts give 333.3 and pass as well, which exercises the value
    // listed in both ranges.
    inputs.TolPercent = 20;
    inputs.Fixed[2] = {true, 1000, 1};
    testing::RecordCollectingSink sink;
    CalculateResistorValue(inputs, table, English, sink, testing::OptionsFor(GetParam()));
    ASSERT_FALSE(sink.Records.empty());
    // Ranges count from 0 in list order. Only 3000 is peculiar to the second range; 1000 is in
    // both and must report the first.
    const auto rangeOf = [](double value) { return value == 3000 ? 1 : 0; };
    for (const ResultRecord& r : sink.Records) {
        EXPECT_EQ(r.PartRange[0], rangeOf(r.Parts[0].Value)) << r.Parts[0].Value;
        EXPECT_EQ(r.PartRange[1], rangeOf(r.Parts[1].Value)) << r.Parts[1].Value;
        EXPECT_EQ(r.PartRange[2], NoRange);
    }
    // Makes sure a part from the second range was really seen; otherwise a search that reported 0
    // for every listed part could pass the loop.
    const bool drawerUsed = std::ranges::any_of(sink.Records, [](const ResultRecord& r) { return r.PartRange[0] == 1; });
    EXPECT_TRUE(drawerUsed);
}

TEST_P(PartRanges, TwoResistorsLeaveTheThirdWithout)
{
    RVInputs inputs;
    inputs.Arrangement = ArrangementKind::R2S;
    inputs.Value = 2000;
    inputs.TolPercent = 1;
    testing::RecordCollectingSink sink;
    CalculateResistorValue(inputs, TableOf("1000,0"), English, sink, testing::OptionsFor(GetParam()));
    ASSERT_EQ(sink.Records.size(), 1u);
    EXPECT_EQ(sink.Records[0].PartRange, (std::array<std::int32_t, 3>{0, 0, NoRange}));
}

INSTANTIATE_TEST_SUITE_P(Paths, PartRanges, testing::BothSearchPaths(),
                         [](const auto& info) { return testing::SearchPathName(info.param); });

enum class Calculator { Divider, Psu, Value };

// Name becomes part of the test's name unchanged, so it may hold only letters, digits and
// underscores.
struct PathRow {
    const char* Name;
    Calculator Which;
    ArrangementKind Arrangement;
};

class RecordPaths : public ::testing::TestWithParam<PathRow> {};

// The records come from the evaluation that writes the lines: a sink that takes records
// gets the same lines in the same order as one that does not, on either search, and the
// fast search's chunks on several threads give the literal search's records.
TEST_P(RecordPaths, RecordsComeWithTheSameLinesOnBothSearches)
{
    const PathRow& row = GetParam();
    int withRecords = 0;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        // The case depends on the seed alone, so the seed in a failure message is enough to repeat
        // it.
        testing::RandomSearchCase maker(seed * 7919);
        const CandidateTable table = maker.Table(14);
        Calculate calculate;
        // Each branch keeps its inputs by value inside the callable, so the three runs below get
        // the same ones. The table is held by reference and must outlive the callable, as it does
        // within one pass of the loop.
        if (row.Which == Calculator::Divider)
            calculate = [&, inputs = maker.Divider(row.Arrangement, table)](ResultSink& s, const SearchOptions& o) {
                CalculateDivider(inputs, table, English, s, o);
            };
        else if (row.Which == Calculator::Psu)
            calculate = [&, inputs = maker.Psu(row.Arrangement, table)](ResultSink& s, const SearchOptions& o) {
                CalculatePsuDivider(inputs, table, English, s, o);
            };
        else
            calculate = [&, inputs = maker.Value(row.Arrangement, table)](ResultSink& s, const SearchOptions& o) {
                CalculateResistorValue(inputs, table, English, s, o);
            };
        testing::CollectingSink plain;
        try {
            // The plain literal run sets the lines to compare with. It also filters the cases, so
            // the two runs with records are reached only when the search ends without an error.
            calculate(plain, testing::OptionsFor(SearchPath::Literal));
        } catch (const std::exception&) {
            continue;  // a combination rule failed: the differential tests cover where it stops
        }
        SearchOptions fast = testing::OptionsFor(SearchPath::Fast);
        // With several threads the records have to be put back into search order, which the
        // comparison by position below checks.
        fast.Threads = 3;
        const auto literal = Records(calculate, testing::OptionsFor(SearchPath::Literal));
        const auto chunked = Records(calculate, fast);
        EXPECT_EQ(literal.Lines, plain.Lines) << "seed " << seed;
        EXPECT_EQ(chunked.Lines, plain.Lines) << "seed " << seed;
        // Fatal, because the loop indexes both lists with the same n.
        ASSERT_EQ(chunked.Records.size(), literal.Records.size()) << "seed " << seed;
        for (std::size_t n = 0; n < literal.Records.size(); ++n) {
            EXPECT_EQ(literal.Records[n].SearchOrder, n);
            EXPECT_TRUE(SameRecord(literal.Records[n], chunked.Records[n])) << "seed " << seed << ", record " << n;
        }
        withRecords += literal.Records.empty() ? 0 : 1;
    }
    // At least four of the 40 seeds must yield records; with fewer the comparisons above would say
    // little.
    EXPECT_GT(withRecords, 3);
}

INSTANTIATE_TEST_SUITE_P(Arrangements, RecordPaths,
                         ::testing::Values(PathRow{"Divider2R", Calculator::Divider, ArrangementKind::R2},
                                           PathRow{"Divider3RSP", Calculator::Divider, ArrangementKind::R3SP},
                                           PathRow{"Divider3R2SS", Calculator::Divider, ArrangementKind::R32SS},
                                           PathRow{"Psu3RPS", Calculator::Psu, ArrangementKind::R3PS},
                                           PathRow{"Psu3RS2S", Calculator::Psu, ArrangementKind::R3S2S},
                                           PathRow{"Value2RP", Calculator::Value, ArrangementKind::R2P},
                                           PathRow{"Value3RP", Calculator::Value, ArrangementKind::R3P}),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace zarvell
