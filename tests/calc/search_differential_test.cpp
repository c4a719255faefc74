/*
 * Holds the fast search to the literal search, which serves as the reference. Outcome runs a
 * calculation and reduces it to its lines and its error, and the tests compare two such outcomes.
 * SearchDifferential does this for random cases and counts in Coverage how many of them really put
 * the fast search to work. SearchFailurePoint uses one fixed list on which some arrangements fail
 * part way, and compares the outcome for one, two and three threads.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/random_search_case.h"
#include "calc/search_paths.h"
#include "calculators/gain/gain_search.h"
#include "engine/fast/plan.h"
#include "support/collecting_sink.h"
#include "support/row_names.h"

namespace zarvell {
namespace {

using testing::PrintTo;

// What a Calculate leaves behind: the results text and the error that ended it, if any.
struct SearchOutcome {
    std::vector<std::string> Lines;
    // Empty when the calculation ran to its end.
    std::string Error;

    bool operator==(const SearchOutcome&) const = default;
};

// Googletest finds this overload by argument-dependent lookup and uses it when outcomes differ, so
// a failure shows one result per row.
void PrintTo(const SearchOutcome& outcome, std::ostream* out)
{
    for (const std::string& line : outcome.Lines)
        *out << "\n  " << line;
    *out << "\n  error: " << outcome.Error;
}

using CalculateCall = std::function<void(ResultSink&, const SearchOptions&)>;

SearchOutcome Outcome(const CalculateCall& calculate, const SearchOptions& options)
{
    // The sink starts with a line in it, so the comparison also covers what a search does with
    // earlier contents.
    testing::CollectingSink sink({"previous"});
    SearchOutcome outcome;
    try {
        calculate(sink, options);
    } catch (const FloatError& error) {
        // The fault code goes into the text, so two searches that stop with different float errors
        // do not compare equal.
        outcome.Error = "float error " + std::to_string(static_cast<int>(error.Fault()));
    } catch (const std::exception& error) {
        outcome.Error = error.what();
    }
    // Copied after the handlers, so the lines written before a failure are kept and compared as
    // well.
    outcome.Lines = sink.Lines;
    return outcome;
}

// The numeric values enter the seeds of SearchDifferential; reordering them changes which random
// cases each row runs.
enum class CalculatorFunction { Divider, Psu, Value, Gain };

// One row of random cases. Calculator, Arrangement and MaxEntries also determine the seeds, while
// Cases only sets how many consecutive ones are used.
struct DifferentialRow {
    const char* Name;
    CalculatorFunction Calculator;
    ArrangementKind Arrangement;
    int Cases;
    int MaxEntries;
    bool WithChecks = false;  // power, drift and the minimum current too
};

bool IsResultLine(const std::string& line)
{
    return line.starts_with("Ratio =") || line.starts_with("Value =") || line.starts_with("V =") ||
           line.starts_with("Gain =");
}

// Counts over one row's cases, to make sure the random cases reach the fast search, hand
// it lists with entries outside the pruning range, and find lines at all.
struct Coverage {
    // Cases for which the plan chooses the fast search.
    int Prunable = 0;
    // Those among them whose list holds at least one entry outside the pruning range.
    int OddListsFast = 0;
    // Cases in which the literal search printed at least one result.
    int WithLines = 0;
};

class SearchDifferential : public ::testing::TestWithParam<DifferentialRow> {
protected:
    // One random case: the same inputs through the literal and the fast search.
    void RunCase(std::uint64_t seed, Coverage& coverage)
    {
        const DifferentialRow& row = GetParam();
        // Table, drift, inputs, checks and thread count are all drawn in turn from this one
        // generator. Moving or adding a draw changes everything drawn after it for the same seed.
        testing::RandomSearchCase maker(seed);
        const CandidateTable table = maker.Table(row.MaxEntries);
        if (row.WithChecks)
            maker.DrawDrift();
        // Each branch has its own type of inputs, so the fixed resistors are copied out here for
        // the failure message and for the plan below.
        FixedValues fixed;
        CalculateCall calculate;
        const NumberSeparators separators{".", ","};
        if (row.Calculator == CalculatorFunction::Value) {
            RVInputs inputs = maker.Value(row.Arrangement, table);
            if (row.WithChecks)
                maker.AddDesignChecks(inputs);
            fixed = inputs.Fixed;
            // The inputs are copied into the callable, with their checks already added, so both
            // searches get the same ones. The table is only referenced and lives until RunCase
            // returns.
            calculate = [=, &table](ResultSink& sink, const SearchOptions& options) {
                CalculateResistorValue(inputs, table, separators, sink, options);
            };
        } else if (row.Calculator == CalculatorFunction::Divider) {
            DivInputs inputs = maker.Divider(row.Arrangement, table);
            if (row.WithChecks)
                maker.AddDesignChecks(inputs);
            fixed = inputs.Fixed;
            calculate = [=, &table](ResultSink& sink, const SearchOptions& options) {
                CalculateDivider(inputs, table, separators, sink, options);
            };
        } else if (row.Calculator == CalculatorFunction::Gain) {
            GainInputs inputs = maker.Gain(row.Arrangement, table);
            if (row.WithChecks)
                maker.AddDesignChecks(inputs);
            fixed = inputs.Fixed;
            calculate = [=, &table](ResultSink& sink, const SearchOptions& options) {
                CalculateGain(inputs, table, separators, sink, options);
            };
        } else {
            PsuInputs inputs = maker.Psu(row.Arrangement, table);
            if (row.WithChecks)
                maker.AddDesignChecks(inputs);
            fixed = inputs.Fixed;
            calculate = [=, &table](ResultSink& sink, const SearchOptions& options) {
                CalculatePsuDivider(inputs, table, separators, sink, options);
            };
        }
        SearchOptions fast = testing::OptionsFor(SearchPath::Fast);
        // One to three threads, which must not change the outcome.
        fast.Threads = maker.Threads();
        const SearchOutcome literal = Outcome(calculate, testing::OptionsFor(SearchPath::Literal));
        // A fatal failure leaves only RunCase; the caller's loop then stops through
        // HasFatalFailure, so the first differing seed is the one reported.
        ASSERT_EQ(Outcome(calculate, fast), literal)
            << "seed " << seed << ", " << fast.Threads << " threads, " << testing::Describe(table, fixed);
        SearchSlots slots;
        ReadFixedValues(fixed, slots);
        // Plans the search again just for the counts; the outcomes compared above do not depend on
        // it.
        const bool fastPath = PlanSearch(row.Arrangement, table.Entries(), slots, true).Fast;
        coverage.Prunable += fastPath ? 1 : 0;
        coverage.OddListsFast += fastPath && !std::ranges::all_of(table.Entries(), IsPrunable) ? 1 : 0;
        coverage.WithLines += std::ranges::any_of(literal.Lines, IsResultLine) ? 1 : 0;
    }
};

TEST_P(SearchDifferential, FastSearchPrintsTheLiteralSearchsLines)
{
    const DifferentialRow& row = GetParam();
    Coverage coverage;
    // The factor 16 keeps calculator and arrangement apart as long as an arrangement's value is
    // below 16, and 1000003 does the same for MaxEntries. Rows that agree in all three, such as
    // Divider2R and DividerChecks2R, share their seeds and so begin with the same tables; the
    // checks make them differ.
    const auto base = (static_cast<std::uint64_t>(row.Calculator) * 16 + static_cast<std::uint64_t>(row.Arrangement)) *
                          1000003u +
                      static_cast<std::uint64_t>(row.MaxEntries);
    // Neighbouring bases lie 7919 seeds apart, so rows with different bases do not overlap while
    // Cases stays below that number.
    for (int i = 0; i < row.Cases && !HasFatalFailure(); ++i)
        RunCase(base * 7919u + static_cast<std::uint64_t>(i), coverage);
    // Equal outcomes prove little if the fast search was seldom used or nothing was found. For 800
    // cases more than 400 must take the fast search, more than 160 must do so with an odd list,
    // and more than 80 must print a result.
    EXPECT_GT(coverage.Prunable, row.Cases / 2);
    EXPECT_GT(coverage.OddListsFast, row.Cases / 5);
    EXPECT_GT(coverage.WithLines, row.Cases / 10);
}

// The thirteen arrangements with 800 short lists each, and a few rows of longer lists:
// over 10,000 cases.
const DifferentialRow DifferentialRows[] = {
    {"Divider2R", CalculatorFunction::Divider, ArrangementKind::R2, 800, 12},
    {"Divider3RSP", CalculatorFunction::Divider, ArrangementKind::R3SP, 800, 12},
    {"Divider3RPS", CalculatorFunction::Divider, ArrangementKind::R3PS, 800, 12},
    {"Divider3R2SS", CalculatorFunction::Divider, ArrangementKind::R32SS, 800, 12},
    {"Divider3RS2S", CalculatorFunction::Divider, ArrangementKind::R3S2S, 800, 12},
    {"Psu2R", CalculatorFunction::Psu, ArrangementKind::R2, 800, 12},
    {"Psu3RSP", CalculatorFunction::Psu, ArrangementKind::R3SP, 800, 12},
    {"Psu3RPS", CalculatorFunction::Psu, ArrangementKind::R3PS, 800, 12},
    {"Psu3R2SS", CalculatorFunction::Psu, ArrangementKind::R32SS, 800, 12},
    {"Psu3RS2S", CalculatorFunction::Psu, ArrangementKind::R3S2S, 800, 12},
    {"Value2RP", CalculatorFunction::Value, ArrangementKind::R2P, 800, 12},
    {"Value2RS", CalculatorFunction::Value, ArrangementKind::R2S, 800, 12},
    {"Value3RP", CalculatorFunction::Value, ArrangementKind::R3P, 800, 12},
    {"DividerLongerLists3RSP", CalculatorFunction::Divider, ArrangementKind::R3SP, 100, 45},
    {"PsuLongerLists3RPS", CalculatorFunction::Psu, ArrangementKind::R3PS, 100, 45},
    {"DividerLongerLists3R2SS", CalculatorFunction::Divider, ArrangementKind::R32SS, 100, 45},
    {"PsuLongerLists3RS2S", CalculatorFunction::Psu, ArrangementKind::R3S2S, 100, 45},
    {"ValueLongerLists3RP", CalculatorFunction::Value, ArrangementKind::R3P, 100, 45},
    {"DividerChecks2R", CalculatorFunction::Divider, ArrangementKind::R2, 300, 12, true},
    {"DividerChecks3RSP", CalculatorFunction::Divider, ArrangementKind::R3SP, 300, 12, true},
    {"DividerChecks3RS2S", CalculatorFunction::Divider, ArrangementKind::R3S2S, 300, 12, true},
    {"PsuChecks2R", CalculatorFunction::Psu, ArrangementKind::R2, 300, 12, true},
    {"PsuChecks3RPS", CalculatorFunction::Psu, ArrangementKind::R3PS, 300, 12, true},
    {"PsuChecks3R2SS", CalculatorFunction::Psu, ArrangementKind::R32SS, 300, 12, true},
    {"ValueChecks2RP", CalculatorFunction::Value, ArrangementKind::R2P, 300, 12, true},
    {"ValueChecks3RP", CalculatorFunction::Value, ArrangementKind::R3P, 300, 12, true},
    {"DividerChecksLongerLists3R2SS", CalculatorFunction::Divider, ArrangementKind::R32SS, 60, 45, true},
    {"PsuChecksLongerLists3RSP", CalculatorFunction::Psu, ArrangementKind::R3SP, 60, 45, true},
    {"Gain2R", CalculatorFunction::Gain, ArrangementKind::R2, 600, 12},
    {"Gain3RSP", CalculatorFunction::Gain, ArrangementKind::R3SP, 600, 12},
    {"Gain3RPS", CalculatorFunction::Gain, ArrangementKind::R3PS, 600, 12},
    {"Gain3R2SS", CalculatorFunction::Gain, ArrangementKind::R32SS, 600, 12},
    {"Gain3RS2S", CalculatorFunction::Gain, ArrangementKind::R3S2S, 600, 12},
    {"GainChecksLongerLists3RPS", CalculatorFunction::Gain, ArrangementKind::R3PS, 60, 45, true},
};

INSTANTIATE_TEST_SUITE_P(RandomCases, SearchDifferential, ::testing::ValuesIn(DifferentialRows), testing::ByRowName());

// Stock values with two 0 ohm jumpers of different tolerances and the negative of one
// stock value: two jumpers in series, or a value in parallel with its negative, make a
// combination rule fail part way through the search.
constexpr std::string_view FailingList = "1000,1\n1200,1\n1500,1\n0,1\n1800,1\n2200,1\n2700,1\n-2200,1\n3300,1\n"
                                         "3900,1\n0,5\n4700,1\n5600,1\n6800,1\n8200,1";

struct FailingRow {
    const char* Name;
    CalculatorFunction Calculator;
    ArrangementKind Arrangement;
    bool Fails;    // whether the arrangement puts two list entries in one series or parallel pair
    double Value;  // the resistor value's target, chosen so that lines come before the failure
};

class SearchFailurePoint : public ::testing::TestWithParam<FailingRow> {
protected:
    // Returns a callable that builds its inputs anew on each run. It copies the row but only
    // refers to the table, which the caller must keep alive.
    static CalculateCall Calculation(const FailingRow& row, const CandidateTable& table)
    {
        // Static, so the callables can use it without capturing it and after this function has
        // returned.
        static const NumberSeparators Separators{".", ","};
        if (row.Calculator == CalculatorFunction::Value)
            return [&table, row](ResultSink& sink, const SearchOptions& options) {
                RVInputs inputs;
                inputs.Arrangement = row.Arrangement;
                inputs.Value = row.Value;
                inputs.TolPercent = 5;
                CalculateResistorValue(inputs, table, Separators, sink, options);
            };
        if (row.Calculator == CalculatorFunction::Divider)
            return [&table, row](ResultSink& sink, const SearchOptions& options) {
                DivInputs inputs;
                inputs.Arrangement = row.Arrangement;
                CalculateDivider(inputs, table, Separators, sink, options);
            };
        return [&table, row](ResultSink& sink, const SearchOptions& options) {
            PsuInputs inputs;
            inputs.Arrangement = row.Arrangement;
            inputs.VoutMax = 5.3;
            inputs.VoutMin = 4.7;
            inputs.IdivMaxUA = 5000;
            CalculatePsuDivider(inputs, table, Separators, sink, options);
        };
    }
};

// The fast search stops at the same combination with the same error and the same lines
// before it, on any number of threads.
TEST_P(SearchFailurePoint, IsTheLiteralSearchsOnEveryThreadCount)
{
    const CandidateTable table = testing::TableOf(FailingList);
    const CalculateCall calculate = Calculation(GetParam(), table);
    const SearchOutcome literal = Outcome(calculate, testing::OptionsFor(SearchPath::Literal));
    // Checks both directions: a row marked as failing must end with an error, and one that is not
    // must end without.
    EXPECT_EQ(!literal.Error.empty(), GetParam().Fails) << literal.Error;
    // Without a result before the failure, comparing the lines kept would show nothing about where
    // the search stopped.
    EXPECT_TRUE(std::ranges::any_of(literal.Lines, IsResultLine));
    for (const unsigned threads : {1u, 2u, 3u}) {
        SearchOptions fast = testing::OptionsFor(SearchPath::Fast);
        fast.Threads = threads;
        // Not fatal, so a difference at one thread count does not hide the others.
        EXPECT_EQ(Outcome(calculate, fast), literal) << threads << " threads";
    }
}

// With R2 each resistor stands alone and no pair is combined, so those rows do not fail. The
// target of 1100 is met in parallel by 1500 with 3900 (about 1083), and 2200 in series by 1000 +
// 1200. The divider and supply rows do not use Value and leave it at 0.
const FailingRow FailingRows[] = {
    {"Divider2R", CalculatorFunction::Divider, ArrangementKind::R2, false, 0},
    {"Divider3RSP", CalculatorFunction::Divider, ArrangementKind::R3SP, true, 0},
    {"Divider3RPS", CalculatorFunction::Divider, ArrangementKind::R3PS, true, 0},
    {"Divider3R2SS", CalculatorFunction::Divider, ArrangementKind::R32SS, true, 0},
    {"Divider3RS2S", CalculatorFunction::Divider, ArrangementKind::R3S2S, true, 0},
    {"Psu2R", CalculatorFunction::Psu, ArrangementKind::R2, false, 0},
    {"Psu3RSP", CalculatorFunction::Psu, ArrangementKind::R3SP, true, 0},
    {"Psu3RPS", CalculatorFunction::Psu, ArrangementKind::R3PS, true, 0},
    {"Psu3R2SS", CalculatorFunction::Psu, ArrangementKind::R32SS, true, 0},
    {"Psu3RS2S", CalculatorFunction::Psu, ArrangementKind::R3S2S, true, 0},
    {"Value2RP", CalculatorFunction::Value, ArrangementKind::R2P, true, 1100},
    {"Value2RS", CalculatorFunction::Value, ArrangementKind::R2S, true, 2200},
    {"Value3RP", CalculatorFunction::Value, ArrangementKind::R3P, true, 1100},
};

INSTANTIATE_TEST_SUITE_P(JumpersAndANegativeValue, SearchFailurePoint, ::testing::ValuesIn(FailingRows),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace zarvell
