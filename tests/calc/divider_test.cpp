/*
 * Runs the divider calculation on small hand-made lists and compares the lines it writes. A search
 * that runs writes a heading, a blank line and then a line per accepted combination, so two lines
 * mean nothing was accepted and three mean one result. Tests go through RunDivider, or call
 * CalculateDivider directly where they need the sink after an exception, and the parameterised
 * ones cover both search paths. The closing tests check the worst-case arithmetic of
 * CalcRatioBounds without a search.
 */
#include <gtest/gtest.h>

#include "calc/divider.h"
#include "calc/search_paths.h"
#include "support/collecting_sink.h"
#include "support/row_names.h"

namespace zarvell {
namespace {

using testing::PrintTo;
using testing::TableOf;
using Lines = std::vector<std::string>;

const NumberSeparators English{".", ","};
const std::string Header = "The following acceptable results were found:";
const std::string Pair1000 = "R1 =     1,000.00 (1.0%)  R2 =     1,000.00 (1.0%)";

DivInputs Target(double ratio, double tolPercent)
{
    DivInputs inputs;
    inputs.Ratio = ratio;
    inputs.TolPercent = tolPercent;
    return inputs;
}

class Divider : public ::testing::TestWithParam<SearchPath> {
protected:
    // Uses a new sink for each call, so successive calls in one test don't mix their lines.
    // GetParam needs a running parameterised test.
    static Lines RunDivider(const DivInputs& inputs, std::string_view valueLines)
    {
        testing::CollectingSink sink;
        CalculateDivider(inputs, TableOf(valueLines), English, sink, testing::OptionsFor(GetParam()));
        return sink.Lines;
    }
};

TEST_P(Divider, EqualPairGivesWorstCaseLine)
{
    // The worst cases are 990 / 2000 = 0.495 and 1010 / 2000 = 0.505, hence -1 % and +1 %.
    EXPECT_EQ(RunDivider(Target(0.5, 5), "1000,1"),
              (Lines{Header, "", "Ratio = 0.5000 ( -1.00%,   1.00%)   " + Pair1000}));
}

TEST_P(Divider, InputImpedanceWindowUsesWorstCaseTotal)
{
    DivInputs inputs = Target(0.5, 5);
    // The total is nominally 2000 but falls to 1980 with both parts low, so a lower limit of 2000
    // refuses the pair. The second window matches the worst cases exactly and accepts it.
    inputs.InputImpedance = {false, 2000, 3000};
    EXPECT_EQ(RunDivider(inputs, "1000,1"), (Lines{Header, ""}));
    inputs.InputImpedance = {false, 1980, 2020};
    EXPECT_EQ(RunDivider(inputs, "1000,1").size(), 3u);
}

TEST_P(Divider, OutputImpedanceWindowUsesNominalValue)
{
    DivInputs inputs = Target(0.5, 5);
    // The nominal value is 1000 ∥ 1000 = 500. At the tolerance corners it would range from 495 to
    // 505 and miss this window.
    inputs.OutputImpedance = {false, 499, 501};
    EXPECT_EQ(RunDivider(inputs, "1000,1").size(), 3u);
    inputs.OutputImpedance = {false, 501, 600};
    EXPECT_EQ(RunDivider(inputs, "1000,1").size(), 2u);
}

TEST_P(Divider, WindowEdgesAreInclusive)
{
    // With no tolerance on either side the window shrinks to one point, which the pair hits
    // exactly.
    EXPECT_EQ(RunDivider(Target(0.5, 0), "1000,0").size(), 3u);
}

TEST_P(Divider, RatioOfOneUsesFallbackWindow)
{
    // A ratio r corresponds to bottom over top of r / (1 - r), which divides by zero at 1, so a
    // window around 1 stands in. 1000 / 1000 falls inside it, though its true ratio of 0.5 is 50 %
    // below the target.
    const Lines lines = RunDivider(Target(1, 3), "1000,0");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_TRUE(lines[2].starts_with("Ratio = 1.0000 (-50.00%, -50.00%)")) << lines[2];
}

TEST_P(Divider, UpperEdgeOfOneUsesFallbackWindow)
{
    // Adding 100 % to 0.5 puts the upper edge at 1, where the same conversion fails.
    DivInputs inputs = Target(0.5, 100);
    inputs.Fixed[0] = {true, 1000, 0};
    EXPECT_EQ(RunDivider(inputs, "1000,0").size(), 3u);
    EXPECT_EQ(RunDivider(inputs, "1500,0").size(), 2u);  // B/T 1.5 lies outside 0.99 to 1.01
}

TEST_P(Divider, EdgeConvertingToNegativeRatioListsNothing)
{
    // The upper edge is 0.98 × 1.05 = 1.029, which converts to 1.029 / -0.029, about -35.5. No
    // pair of positive resistors gets below that.
    EXPECT_EQ(RunDivider(Target(0.98, 5), "1000,1"), (Lines{Header, ""}));
}

TEST_P(Divider, TopArmAtFullToleranceIsNeverListed)
{
    DivInputs inputs = Target(0.5, 100);
    // At 100 % the top arm can fall to 0 ohm, which leaves no finite highest ratio.
    inputs.Fixed[0] = {true, 1000, 100};
    EXPECT_EQ(RunDivider(inputs, "1000,0\n1000,1"), (Lines{Header, ""}));
}

TEST_P(Divider, DontCareWindowIsZeroToNoLimit)
{
    // "No limit" is still a finite ceiling: two 1e20 parts total 2e20 and are refused, while two
    // of 4e19 total 8e19 and pass. The negative pair also has a ratio of 0.5 but a total below
    // zero.
    EXPECT_EQ(RunDivider(Target(0.5, 5), "1e20,0").size(), 2u);
    EXPECT_EQ(RunDivider(Target(0.5, 5), "-1000,0").size(), 2u);
    EXPECT_EQ(RunDivider(Target(0.5, 5), "4e19,0").size(), 3u);
}

TEST_P(Divider, NoArrangementSearchesNothing)
{
    DivInputs inputs = Target(0.5, 5);
    inputs.Arrangement.reset();
    EXPECT_EQ(RunDivider(inputs, "1000,1"), (Lines{Header, "", "", "Unknown option selected..."}));
}

TEST_P(Divider, EmptyTableGivesHeaderOnly) { EXPECT_EQ(RunDivider(Target(0.5, 5), ""), (Lines{Header, ""})); }

TEST_P(Divider, MirrorImagesOfTheCompoundArmAreListedSeparately)
{
    // 1500 ∥ 3000 = 1000 matches R1. Equal parts in the pair give 750 or 1500 and miss the 1 %
    // window, so only the two orderings remain.
    DivInputs inputs = Target(0.5, 1);
    inputs.Arrangement = ArrangementKind::R3SP;
    inputs.Fixed[0] = {true, 1000, 0};
    EXPECT_EQ(RunDivider(inputs, "1500,0\n3000,0"),
              (Lines{Header, "",
                     "Ratio = 0.5000 (  0.00%,   0.00%)   R1 =     1,000.00 (0.0%)  R2 =     1,500.00 (0.0%)"
                     "  R3 =     3,000.00 (0.0%)",
                     "Ratio = 0.5000 (  0.00%,   0.00%)   R1 =     1,000.00 (0.0%)  R2 =     3,000.00 (0.0%)"
                     "  R3 =     1,500.00 (0.0%)"}));
}

struct ArmCase {
    const char* Name;
    ArrangementKind Arrangement;
    double Ratio;
};

class DividerArms : public ::testing::TestWithParam<std::tuple<ArmCase, SearchPath>> {};

// Each arrangement gives its own ratio: all fixed (R1 = 1000, R2 = 2000, R3 = 3000 at
// 0 %), or R1 fixed and the others taken from the list.
TEST_P(DividerArms, BuildsTopAndBottomArmsOfTheArrangement)
{
    const auto& [c, path] = GetParam();
    DivInputs inputs = Target(c.Ratio, 0.01);
    inputs.Arrangement = c.Arrangement;
    // With all slots fixed the empty list doesn't matter, and exactly one combination is tried.
    inputs.Fixed = {{{true, 1000, 0}, {true, 2000, 0}, {true, 3000, 0}}};
    testing::CollectingSink sink;
    CalculateDivider(inputs, TableOf(""), English, sink, testing::OptionsFor(path));
    EXPECT_EQ(sink.Lines.size(), 3u);
    inputs.Fixed[1].Fixed = inputs.Fixed[2].Fixed = false;
    CalculateDivider(inputs, TableOf("2000,0\n3000,0\n4000,0"), English, sink, testing::OptionsFor(path));
    // More than one may fit. With the top in series, 1000 + 2000 over 3000 and 1000 + 3000 over
    // 4000 both give 0.5.
    ASSERT_GE(sink.Lines.size(), 3u);
    EXPECT_NE(sink.Lines[2].find("R2 =     2,000.00 (0.0%)"), std::string::npos) << sink.Lines[2];
}

// Ratios follow from 1000, 2000 and 3000 ohm. In TopParallel, R1 ∥ R3 = 750 sits above R2, giving
// 2000 / 2750.
const ArmCase ArmCases[] = {
    {"TwoResistors", ArrangementKind::R2, 2000.0 / 3000.0},
    {"BottomParallel", ArrangementKind::R3SP, 1200.0 / 2200.0},
    {"TopParallel", ArrangementKind::R3PS, 2000.0 / 2750.0},
    {"TopSeries", ArrangementKind::R32SS, 3000.0 / 6000.0},
    {"BottomSeries", ArrangementKind::R3S2S, 5000.0 / 6000.0},
};

INSTANTIATE_TEST_SUITE_P(Arrangements, DividerArms,
                         ::testing::Combine(::testing::ValuesIn(ArmCases), testing::BothSearchPaths()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).Name) +
                                    testing::SearchPathName(std::get<1>(info.param));
                         });

TEST_P(Divider, CompoundArmFailureStopsSearchKeepingEarlierLines)
{
    DivInputs inputs = Target(1.0 / 3.0, 5);
    inputs.Arrangement = ArrangementKind::R3SP;
    testing::CollectingSink sink;
    try {
        // 1000 ∥ 1000 = 500 under 1000 gives 1/3 and is listed first. Pairing 1000 with -1000 then
        // makes the parallel formula divide by a sum of zero.
        CalculateDivider(inputs, TableOf("1000,1\n-1000,1"), English, sink, testing::OptionsFor(GetParam()));
        FAIL() << "no error";
    } catch (const FloatError& error) {
        EXPECT_EQ(error.Fault(), FloatFault::DivideByZero);
    }
    ASSERT_EQ(sink.Lines.size(), 3u);
    EXPECT_TRUE(sink.Lines[2].starts_with("Ratio = 0.3333")) << sink.Lines[2];
}

TEST_P(Divider, OverflowingRatioWindowStopsBeforeClearingResults)
{
    testing::CollectingSink sink({"previous"});
    // 1e305 raised by 1e10 % is about 1e313, beyond the range of a double. The window is worked
    // out before the sink is cleared, so the previous results survive.
    EXPECT_THROW(
        CalculateDivider(Target(1e305, 1e10), TableOf("1000,1"), English, sink, testing::OptionsFor(GetParam())),
        FloatError);
    EXPECT_EQ(sink.Lines, Lines{"previous"});
    EXPECT_EQ(sink.Clears, 0);
}

TEST_P(Divider, ZeroTargetLineShowsNoInfinity)
{
    // Only tolerances beyond 100 % can pass a zero target: the top arm's 200 % makes the
    // worst-case highest ratio 2, which has no per-cent deviation from 0.
    DivInputs inputs = Target(0, 5);
    // The 200 % top arm can reach -1000 ohm, so the worst-case total is negative and needs a
    // window that extends below zero.
    inputs.InputImpedance = {false, -1e6, 1e6};
    EXPECT_EQ(RunDivider(inputs, "1000,200\n1000,100"),
              (Lines{Header, "",
                     "Ratio = 0.0000 (  0.00%,    n/a%)   R1 =     1,000.00 (200.0%)  R2 =     1,000.00 (100.0%)"}));
}

INSTANTIATE_TEST_SUITE_P(Searches, Divider, testing::BothSearchPaths(),
                         [](const auto& info) { return testing::SearchPathName(info.param); });

TEST(RatioBounds, RejectsNearZeroAndInvalidArms)
{
    // Arms are judged by magnitude: 5e-11 is refused with either sign, while 1e-10 and -1e-10 are
    // accepted.
    EXPECT_FALSE(CalcRatioBounds({5e-11, 0, true}, {1000, 0, true}).Valid);
    EXPECT_FALSE(CalcRatioBounds({1000, 0, true}, {-5e-11, 0, true}).Valid);
    EXPECT_FALSE(CalcRatioBounds({1000, 0, false}, {1000, 0, true}).Valid);
    EXPECT_TRUE(CalcRatioBounds({1e-10, 0, true}, {-1e-10, 0, true}).Valid);
}

TEST(RatioBounds, GivesWorstCaseRatiosAndTotals)
{
    // These ratios are one arm over the other, not the divider's output ratio: one part low and
    // the other high gives 990 / 1010.
    const RatioBounds b = CalcRatioBounds({1000, 0.01, true}, {1000, 0.01, true});
    EXPECT_TRUE(b.Valid);
    EXPECT_DOUBLE_EQ(b.MinRatio, 990.0 / 1010.0);
    EXPECT_DOUBLE_EQ(b.MaxRatio, 1010.0 / 990.0);
    EXPECT_DOUBLE_EQ(b.MinTotal, 1980);
    EXPECT_DOUBLE_EQ(b.MaxTotal, 2020);
}

}  // namespace
}  // namespace zarvell
