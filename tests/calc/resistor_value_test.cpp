/*
 * Runs the resistor value calculation on tiny lists and compares the printed lines, character for
 * character or by their number. Each test builds its inputs with Target, passes them through
 * RunValue and runs once per search path, so both searches are held to the same text. A successful
 * search prints the header, an empty line and one line per accepted combination, which is why a
 * size of 3 means one result.
 */
#include <gtest/gtest.h>

#include "calc/resistor_value.h"
#include "calc/search_paths.h"
#include "support/collecting_sink.h"

namespace zarvell {
namespace {

using testing::TableOf;
using Lines = std::vector<std::string>;

const NumberSeparators English{".", ","};
const std::string Header = "The following acceptable results were found:";

RVInputs Target(double value, double tolPercent, ArrangementKind arrangement)
{
    RVInputs inputs;
    inputs.Value = value;
    inputs.TolPercent = tolPercent;
    inputs.Arrangement = arrangement;
    return inputs;
}

class ResistorValue : public ::testing::TestWithParam<SearchPath> {
protected:
    static Lines RunValue(const RVInputs& inputs, std::string_view valueLines)
    {
        testing::CollectingSink sink;
        CalculateResistorValue(inputs, TableOf(valueLines), English, sink, testing::OptionsFor(GetParam()));
        return sink.Lines;
    }
};

TEST_P(ResistorValue, ParallelPairGivesCombinationLine)
{
    // 1000 in parallel with 1000 is 500; with both at 990 or both at 1010 it is 495 or 505, well
    // inside the window of 475 to 525.
    EXPECT_EQ(RunValue(Target(500, 5, ArrangementKind::R2P), "1000,1"),
              (Lines{Header, "",
                     "Value = 500.0000 ( -1.00%,   1.00%)   R1 =     1,000.00 (1.0%)  R2 =     1,000.00 (1.0%)"}));
}

TEST_P(ResistorValue, WholeWorstCaseRangeMustFitTheWindow)
{
    // The nominal 500 fits the window of 497.5 to 502.5, but the worst case of 495 to 505 does
    // not.
    EXPECT_EQ(RunValue(Target(500, 0.5, ArrangementKind::R2P), "1000,1"), (Lines{Header, ""}));
}

TEST_P(ResistorValue, EdgesAreInclusive)
{
    // Two 1000 ohm parts of 1 % in series span 1980 to 2020, which are exactly the edges of the
    // window.
    EXPECT_EQ(RunValue(Target(2000, 1, ArrangementKind::R2S), "1000,1").size(), 3u);
}

TEST_P(ResistorValue, ThreeInParallelLineHasSingleBlanks)
{
    EXPECT_EQ(RunValue(Target(1000, 2, ArrangementKind::R3P), "3000,1"),
              (Lines{Header, "",
                     "Value = 1000.0000 ( -1.00%,   1.00%) R1 =     3,000.00 (1.0%) R2 =     3,000.00 (1.0%)"
                     " R3 =     3,000.00 (1.0%)"}));
}

TEST_P(ResistorValue, OverflowingWindowFallsBackTo1000Ohm)
{
    // The tolerance times the value exceeds the range of a double. The search then aims at 1000
    // ohm, which 500 + 500 meets.
    EXPECT_EQ(RunValue(Target(1e10, 1e308, ArrangementKind::R2S), "500,0"),
              (Lines{Header, "",
                     "Value = 1000.0000 (  0.00%,   0.00%)   R1 =       500.00 (0.0%)  R2 =       500.00 (0.0%)"}));
}

TEST_P(ResistorValue, NoArrangementSearchesNothing)
{
    RVInputs inputs;
    inputs.Arrangement.reset();
    EXPECT_EQ(RunValue(inputs, "1000,1"), (Lines{Header, "", "", "Unknown option selected..."}));
}

TEST_P(ResistorValue, EveryOrderIsListed)
{
    EXPECT_EQ(RunValue(Target(1500, 1, ArrangementKind::R2S), "500,0\n1000,0").size(), 4u);
    // In microsiemens the parts are 4, 2 and 1, and only one of each adds up to 7. Their six
    // orders and the two leading lines make 8.
    EXPECT_EQ(RunValue(Target(1e6 / 7, 0.1, ArrangementKind::R3P), "250000,0\n500000,0\n1000000,0").size(), 8u);
}

TEST_P(ResistorValue, FixedResistorShowsItsFixedValue)
{
    RVInputs inputs = Target(1500, 1, ArrangementKind::R2S);
    // Index 1 is R2. Only R1 is drawn from the list, so the swapped order 1000 + 500 does not
    // appear.
    inputs.Fixed[1] = {true, 1000, 0};
    EXPECT_EQ(RunValue(inputs, "500,0\n1000,0"),
              (Lines{Header, "",
                     "Value = 1500.0000 (  0.00%,   0.00%)   R1 =       500.00 (0.0%)  R2 =     1,000.00 (0.0%)"}));
}

TEST_P(ResistorValue, ZeroTargetPrintsZeroDeviationNotNan)
{
    const Lines lines = RunValue(Target(0, 5, ArrangementKind::R2P), "0,1\n1000,1");
    EXPECT_EQ(lines, (Lines{Header, "",
                            "Value = 0.0000 (  0.00%,   0.00%)   R1 =         0.00 (1.0%)  R2 =         0.00 (1.0%)",
                            "Value = 0.0000 (  0.00%,   0.00%)   R1 =         0.00 (1.0%)  R2 =     1,000.00 (1.0%)",
                            "Value = 0.0000 (  0.00%,   0.00%)   R1 =     1,000.00 (1.0%)  R2 =         0.00 (1.0%)"}));
}

TEST_P(ResistorValue, CombinationFailureStopsSearchKeepingEarlierLines)
{
    testing::CollectingSink sink;
    EXPECT_THROW(CalculateResistorValue(Target(500, 5, ArrangementKind::R2P), TableOf("1000,1\n-1000,1"), English, sink,
                                        testing::OptionsFor(GetParam())),
                 FloatError);
    // 1000 with 1000 is printed first; 1000 with -1000 then has a sum of zero and throws. The
    // header, the empty line and that one result stay in the sink.
    EXPECT_EQ(sink.Lines.size(), 3u);
}

INSTANTIATE_TEST_SUITE_P(Searches, ResistorValue, testing::BothSearchPaths(),
                         [](const auto& info) { return testing::SearchPathName(info.param); });

}  // namespace
}  // namespace zarvell
