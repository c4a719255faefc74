/*
 * Drives the power supply divider search through its checks on the inputs, its bounds on R1 and R2
 * and its result lines, comparing whole listings as text. Most searches run through RunPsu on both
 * search paths, which must give the same lines. CheckCases serves two suites: one reads the lines
 * the search writes, the other the reason PsuInputFault returns, so the two cannot drift apart
 * unnoticed. Plain tests at the end pin CalcPsuRange, the floor in NonZero and the order of
 * KnownDevices.
 */
#include <gtest/gtest.h>

#include "calc/known_devices.h"
#include "calc/psu_divider.h"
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
const Lines NoSolution = {
    "Error - no possible solutions because min R1 > max R1",
    " usually because the reference current is too high or the input voltage tolerance too small"};

Lines RunPsu(const PsuInputs& inputs, std::string_view valueLines, SearchPath path)
{
    // The sink starts with an old line. No expected listing contains it, so these comparisons also
    // show that the search clears earlier results, even when it reports an error.
    testing::CollectingSink sink({"previous"});
    CalculatePsuDivider(inputs, TableOf(valueLines), English, sink, testing::OptionsFor(path));
    return sink.Lines;
}

class PsuDivider : public ::testing::TestWithParam<SearchPath> {
protected:
    static Lines RunPsu(const PsuInputs& inputs, std::string_view valueLines)
    {
        // The qualification is needed: inside the class, a plain RunPsu finds this member and
        // hides the free function.
        return zarvell::RunPsu(inputs, valueLines, GetParam());
    }
};

PsuInputs BothFixedAt2700()
{
    PsuInputs inputs;
    // Rows 0 and 1 stand for R1 and R2, with the tolerance in per cent. With both fixed, a search
    // over an empty list still has one combination to judge.
    inputs.Fixed[0] = {true, 2700, 1};
    inputs.Fixed[1] = {true, 2700, 1};
    return inputs;
}

TEST_P(PsuDivider, WorkedExampleWithPonderings)
{
    PsuInputs inputs = BothFixedAt2700();
    inputs.ShowPonderings = true;
    // The result follows from R2 at its low end: 2.52 V / 2673 ohm + 3 µA = 945.8 µA, and that
    // current through 2727 ohm plus 2.52 V gives 5.10 V. The low end is 2.48 + 2.48 * 2673 / 2727
    // = 4.91 V.
    EXPECT_EQ(RunPsu(inputs, ""),
              (Lines{"MaxR1 =   66666.6667", "MinR1 =    2620.0000", "MaxR2 = 100000000.0000",
                     "MinR2 =    1766.6500", Header, "",
                     "V = 4.91 .. 5.10, I =  945.8uA, R1 =    2,700.00 (1.0%)  R2 =    2,700.00 (1.0%)"}));
}

TEST_P(PsuDivider, WithoutPonderingsTheBoundsAreAbsent)
{
    EXPECT_EQ(RunPsu(BothFixedAt2700(), ""),
              (Lines{Header, "", "V = 4.91 .. 5.10, I =  945.8uA, R1 =    2,700.00 (1.0%)  R2 =    2,700.00 (1.0%)"}));
}

struct CheckCase {
    const char* Name;
    // The maximum comes before the minimum in each pair, so a reversed window is easy to write by
    // accident in the rows below.
    double VoutMax, VoutMin, IdivMaxUA, VrefMax, VrefMin, IrefMaxUA, IrefMinUA;
    Lines Expected;  // empty: every check passes and the search runs
};

PsuInputs InputsOf(const CheckCase& c)
{
    PsuInputs inputs;
    inputs.VoutMax = c.VoutMax;
    inputs.VoutMin = c.VoutMin;
    inputs.IdivMaxUA = c.IdivMaxUA;
    inputs.VrefMax = c.VrefMax;
    inputs.VrefMin = c.VrefMin;
    inputs.IrefMaxUA = c.IrefMaxUA;
    inputs.IrefMinUA = c.IrefMinUA;
    return inputs;
}

class PsuInputChecks : public ::testing::TestWithParam<std::tuple<CheckCase, SearchPath>> {};

TEST_P(PsuInputChecks, ReportFirstFailingCheckAsLines)
{
    const auto& [c, path] = GetParam();
    const PsuInputs inputs = InputsOf(c);
    const Lines lines = RunPsu(inputs, "", path);
    // The empty list leaves a search that passes its checks with nothing but the heading.
    if (c.Expected.empty())
        EXPECT_EQ(lines, (Lines{Header, ""}));
    else
        EXPECT_EQ(lines, c.Expected);
}

// Several rows sit on a boundary. A minimum output of 2.48 V equals the minimum reference and is
// refused, while 2.5 V passes that check and fails later. A divider limit of 3 µA equals the
// reference current and is refused too. ReferenceNotPositive also has a relatively wider
// reference, so it fixes which of those two checks speaks first.
const CheckCase CheckCases[] = {
    {"Defaults", 5.1, 4.9, 1000, 2.52, 2.48, 3, 0, {}},
    {"OutputWindowReversed", 4.9, 5.1, 1000, 2.52, 2.48, 3, 0, {"Error - Min output voltage is higher than max"}},
    {"ReferenceWindowReversed", 5.1, 4.9, 1000, 2.48, 2.52, 3, 0, {"Error - Min reference voltage is higher than max"}},
    {"CurrentWindowReversed", 5.1, 4.9, 1000, 2.52, 2.48, 0, 3, {"Error - Min reference current is higher than max"}},
    {"ReferenceNotPositive", 5.1, 4.9, 1000, 2.52, 0, 3, 0, {"Error - Reference voltage range is incorrect"}},
    {"OutputAtReference", 5.1, 2.48, 1000, 2.52, 2.48, 3, 0,
     {"Error - PSU voltage is lower than (or same as) reference voltage"}},
    {"OutputInsideReferenceWindow", 5.1, 2.5, 1000, 2.52, 2.48, 3, 0, NoSolution},
    {"DividerCurrentEqualsNegativeLimit", 5.1, 4.9, 5, 2.5, 2.5, 5, -5,
     {"Error - reference current is higher than max current"}},
    {"DividerCurrentEqualsPositiveLimit", 5.1, 4.9, 3, 2.52, 2.48, 3, 0,
     {"Error - reference current is higher than max current"}},
    {"ReferenceRelativelyWider", 5.0, 5.0, 1000, 2.52, 2.48, 3, 0,
     {"Error - reference voltage tolerance range is wider than required output range"}},
    {"PointWindowsPassRelativeCheck", 5.0, 5.0, 1000, 2.5, 2.5, 0, 0, NoSolution},
};

// Each row runs once per search path. The path is added to the row's name because GoogleTest needs
// unique names within a suite.
INSTANTIATE_TEST_SUITE_P(Inputs, PsuInputChecks,
                         ::testing::Combine(::testing::ValuesIn(CheckCases), testing::BothSearchPaths()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).Name) +
                                    testing::SearchPathName(std::get<1>(info.param));
                         });

class PsuInputFaults : public ::testing::TestWithParam<CheckCase> {};

// The window names the reason for a search that never started from the same check.
TEST_P(PsuInputFaults, NameTheReasonTheFirstLineGives)
{
    const CheckCase& c = GetParam();
    const PsuInputs inputs = InputsOf(c);
    const std::optional<std::string> fault = PsuInputFault(inputs);
    if (c.Expected.empty()) {
        EXPECT_EQ(fault, std::nullopt);
    } else {
        ASSERT_TRUE(fault.has_value());
        // The reason carries no "Error - " prefix, and only the first line of a report of several
        // lines is compared.
        EXPECT_EQ("Error - " + *fault, c.Expected.front());
    }
}

INSTANTIATE_TEST_SUITE_P(Inputs, PsuInputFaults, ::testing::ValuesIn(CheckCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_P(PsuDivider, ZeroReferenceCurrentsDivideByTheFloor)
{
    PsuInputs inputs;
    inputs.IrefMaxUA = 0;
    inputs.ShowPonderings = true;
    const Lines lines = RunPsu(inputs, "");
    // This is the 0.2 V between 5.1 and 4.9 V divided by 1e-10, the floor that NonZero puts in
    // place of 0. With 3 µA the same quotient is the 66666.6667 of the worked example.
    EXPECT_EQ(lines[0], "MaxR1 = 2000000000.0000");
}

TEST_P(PsuDivider, ZeroOutputNominalStopsBeforeClearingResults)
{
    PsuInputs inputs;
    inputs.VoutMax = 0;
    inputs.VoutMin = 0;
    testing::CollectingSink sink({"previous"});
    // A try block instead of EXPECT_THROW, so that the kind of fault can be read. FAIL leaves the
    // test if nothing is thrown.
    try {
        CalculatePsuDivider(inputs, TableOf(""), English, sink, testing::OptionsFor(GetParam()));
        FAIL() << "no error";
    } catch (const FloatError& error) {
        EXPECT_EQ(error.Fault(), FloatFault::InvalidOperation);
    }
    EXPECT_EQ(sink.Lines, Lines{"previous"});
    // Limits of 5 and -5 also average zero, but with a width of 10 instead of 0. Only the type of
    // the error is checked here.
    inputs.VoutMax = 5;
    inputs.VoutMin = -5;
    EXPECT_THROW(CalculatePsuDivider(inputs, TableOf(""), English, sink, testing::OptionsFor(GetParam())), FloatError);
    // Counts both calls, so neither may clear the sink before it throws.
    EXPECT_EQ(sink.Clears, 0);
}

TEST_P(PsuDivider, BottomAtFullToleranceIsSkippedSilently)
{
    PsuInputs inputs = BothFixedAt2700();
    // At 100 % the lower end of R2 is 0 ohm, which leaves no finite current through it. The
    // combination drops out without a message and the heading stays.
    inputs.Fixed[1].TolPercent = 100;
    EXPECT_EQ(RunPsu(inputs, ""), (Lines{Header, ""}));
}

TEST_P(PsuDivider, NoArrangementSearchesNothing)
{
    PsuInputs inputs;
    inputs.Arrangement.reset();
    // The list has an entry that could be used, so the absence of result lines comes from the
    // missing arrangement.
    EXPECT_EQ(RunPsu(inputs, "2700,1"), (Lines{Header, "", "", "Unknown option selected..."}));
}

TEST_P(PsuDivider, ThreeResistorLinesListBothOrdersOfTheCompoundPart)
{
    PsuInputs inputs;
    inputs.Arrangement = ArrangementKind::R32SS;
    inputs.Fixed[2] = {true, 2700, 1};
    const Lines lines = RunPsu(inputs, "1000,1\n1700,1");
    // 1000 + 1700 ohm at 1 % each behaves as 2700 ohm at 1 %, hence the same figures as in the
    // worked example. Pairs of 2000 and 3400 ohm miss the output window. Neighbouring literals
    // without a comma join into one line, so a comma before "  R3" would add an element.
    EXPECT_EQ(lines, (Lines{Header, "",
                            "V = 4.91 .. 5.10, I =  945.8uA, R1 =    1,000.00 (1.0%)  R2 =    1,700.00 (1.0%)"
                            "  R3 =    2,700.00 (1.0%)",
                            "V = 4.91 .. 5.10, I =  945.8uA, R1 =    1,700.00 (1.0%)  R2 =    1,000.00 (1.0%)"
                            "  R3 =    2,700.00 (1.0%)"}));
}

INSTANTIATE_TEST_SUITE_P(Searches, PsuDivider, testing::BothSearchPaths(),
                         [](const auto& info) { return testing::SearchPathName(info.param); });

TEST(PsuRange, IsInvalidForNearZeroOrFullToleranceBottom)
{
    const ReferenceWindows reference{2.52, 2.48, 3e-6, 0};
    // The top arm comes before the bottom one, and tolerances are fractions. The three refusals
    // are a top value below the 1e-10 floor, a bottom tolerance of 1, which is 100 %, and a top
    // arm marked as not valid.
    EXPECT_FALSE(CalcPsuRange(reference, {5e-11, 0, true}, {1000, 0, true}).Valid);
    EXPECT_FALSE(CalcPsuRange(reference, {1000, 0, true}, {1000, 1, true}).Valid);
    EXPECT_FALSE(CalcPsuRange(reference, {1000, 0, false}, {1000, 0, true}).Valid);
    const PsuRange r = CalcPsuRange(reference, {1000, 0, true}, {1000, 0, true});
    EXPECT_TRUE(r.Valid);
    // With equal arms and no minimum reference current, the output is twice the reference: 4.96 V.
    // The current is 2.52 V / 1000 ohm plus 3 µA, or 2.523 mA.
    EXPECT_DOUBLE_EQ(r.MinVout, 2.48 + 2.48);
    EXPECT_DOUBLE_EQ(r.Current, 2.52e-3 + 3e-6);
}

TEST(NonZero, KeepsValuesAtLeastTheFloorAwayFromZero)
{
    // Small values move out to the floor and keep their sign, except that negative zero becomes
    // the positive floor.
    EXPECT_EQ(NonZero(0), 1e-10);
    EXPECT_EQ(NonZero(-0.0), 1e-10);
    EXPECT_EQ(NonZero(5e-11), 1e-10);
    EXPECT_EQ(NonZero(-5e-11), -1e-10);
    EXPECT_EQ(NonZero(3e-6), 3e-6);
    EXPECT_EQ(NonZero(-3e-6), -3e-6);
}

TEST(KnownDevices, AreSortedByName)
{
    // The strict comparison also refuses two devices of the same name.
    for (std::size_t i = 1; i < KnownDevices.size(); ++i)
        EXPECT_LT(KnownDevices[i - 1].Name, KnownDevices[i].Name);
    // DefaultKnownDevice is an index, so adding a device in front of this one shifts the default
    // unless the index moves too.
    EXPECT_EQ(KnownDevices[DefaultKnownDevice].Name, "TL1431M(-40C .. +125C)");
}

}  // namespace
}  // namespace zarvell
