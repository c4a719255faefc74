/*
 * Checks that the options written for a set of calculator inputs give the same inputs when
 * zarvell-cli's parser reads them. Each table row changes default inputs, has them turned into
 * options, counts these and compares the result of parsing as text. Two further tests pin which
 * settings produce no option and how names, values and order come out.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "calculators/stored_properties.h"
#include "cli/cli_arguments.h"
#include "settings/stored_state.h"
#include "support/row_names.h"

namespace zarvell {
namespace {

using testing::PrintTo;

// Every stored control's text, the way to compare two sets of inputs as the window would.
std::vector<std::string> Texts(const StoredInputs& inputs)
{
    StoredState state;
    state.Inputs = inputs;
    std::vector<std::string> texts;
    for (const RestoredValue& value : StoredValuesOf(state))
        texts.push_back(value.Property->Key() + "=" + StoredValueText(value.Value));
    return texts;
}

// The command line the options make, read back by zarvell-cli's parser.
StoredInputs ReadBack(const char* command, const CalculatorDescription* action, const StoredInputs& inputs)
{
    // The command comes first, followed by each option's name and, where it has one, its value as
    // a separate word. An option without a value is a flag.
    std::vector<std::string> words{command};
    for (const CliOption& option : CliOptionsFor(*action, inputs)) {
        words.push_back(option.Name);
        if (option.Value)
            words.push_back(*option.Value);
    }
    // The views point into the strings of words, so words must stay alive and unchanged until
    // parsing is done.
    const std::vector<std::string_view> args(words.begin(), words.end());
    const CliCommand parsed = ParseCliOptions(args);
    StoredInputs read = parsed.Inputs;
    // Whatever list text the parser sets is dropped, so the caller compares the calculator
    // settings alone.
    read.ListText = std::nullopt;
    return read;
}

struct ArgumentsCase {
    const char* Name;
    const char* Command;
    const CalculatorDescription* Action;
    std::function<void(StoredInputs&)> Change;
    // How many options the changed inputs must produce. A changed ratio, tolerance, arrangement
    // and fixed resistor make 4, as a fixed resistor's value and tolerance share one option.
    std::size_t Options;
};

class CliArguments : public ::testing::TestWithParam<ArgumentsCase> {};

TEST_P(CliArguments, ReadBackAsTheInputsTheyWereWrittenFrom)
{
    StoredInputs inputs;
    GetParam().Change(inputs);
    // The count catches what the round trip cannot: an option written needlessly for a default
    // value would read back as the same inputs.
    EXPECT_EQ(CliOptionsFor(*GetParam().Action, inputs).size(), GetParam().Options);
    EXPECT_EQ(Texts(ReadBack(GetParam().Command, GetParam().Action, inputs)), Texts(inputs));
}

INSTANTIATE_TEST_SUITE_P(
    Table, CliArguments,
    ::testing::Values(
        ArgumentsCase{"Defaults need no option", "divider", &DividerDescription, [](StoredInputs&) {}, 0},
        ArgumentsCase{"A divider's ratio tolerance arrangement and fixed resistor", "divider", &DividerDescription,
                      [](StoredInputs& in) {
                          in.Divider.Ratio = 0.333333;
                          in.Divider.TolPercent = 2;
                          in.Divider.Arrangement = ArrangementKind::R3SP;
                          in.Divider.Fixed[0] = {true, 2700, 1};
                      },
                      4},
        ArgumentsCase{"Impedance windows once Don't care is cleared", "divider", &DividerDescription,
                      [](StoredInputs& in) {
                          // With the first member false the window counts, and its two limits go
                          // into a single option, so two windows make 2.
                          in.Divider.InputImpedance = {false, 1000, 20000};
                          in.Divider.OutputImpedance = {false, 0.1, 2.2e15};
                      },
                      2},
        ArgumentsCase{"The design checks", "divider", &DividerDescription,
                      [](StoredInputs& in) {
                          in.Divider.Checks.Volts = 12.5;
                          in.Divider.Checks.MaxPowerW = 0.0625;
                          // The three numbers make two options, since both temperatures share
                          // --temp. With the voltage and the power that gives 4.
                          in.Divider.Checks.Drift = {100, -40, 85};
                      },
                      4},
        ArgumentsCase{"A value in every slot", "value", &ValueDescription,
                      [](StoredInputs& in) {
                          in.Value.Value = 4700;
                          in.Value.TolPercent = 0.5;
                          in.Value.Arrangement = ArrangementKind::R3P;
                          in.Value.Fixed[1] = {true, 0.22, 0.1};
                          in.Value.Checks.Volts = 5;
                          in.Value.Checks.Drift = {50, 25, 70};
                      },
                      7},
        ArgumentsCase{"A feedback divider's windows and flags", "psu", &PsuDescription,
                      [](StoredInputs& in) {
                          PsuInputs& psu = in.Psu;
                          psu.VoutMax = 3.4;
                          psu.VoutMin = 3.2;
                          psu.IdivMaxUA = 250;
                          psu.VrefMax = 1.267;
                          psu.VrefMin = 1.193;
                          psu.IrefMaxUA = 0.05;
                          psu.IrefMinUA = 0;
                          psu.ShowPonderings = true;
                          psu.Arrangement = ArrangementKind::R3PS;
                          psu.Checks.IdivMinUA = 50;
                          psu.Checks.MaxPowerW = 0.25;
                      },
                      10},
        ArgumentsCase{"A negative reference current", "psu", &PsuDescription,
                      [](StoredInputs& in) { in.Psu.IrefMinUA = -5; }, 1}),
    testing::ByRowName());

TEST(CliArguments, LeaveOutWhatNoOptionSets)
{
    StoredInputs inputs;
    // These limits are set, but the first member says that the impedance does not matter, so they
    // must not reach the command line. The same goes for the resistor below, whose slot is not
    // marked as fixed.
    inputs.Divider.InputImpedance = {true, 2000, 20000};
    inputs.Divider.Fixed[1] = {false, 2700, 2};
    inputs.Divider.Arrangement = std::nullopt;
    EXPECT_TRUE(CliOptionsFor(DividerDescription, inputs).empty());
}

TEST(CliArguments, NameOptionsAsTheUsageDoes)
{
    StoredInputs inputs;
    inputs.Divider.Ratio = 0.3;
    inputs.Divider.Arrangement = ArrangementKind::R3SP;
    inputs.Divider.Fixed[0] = {true, 2700, 1};
    // A first number of 0 gives no option of its own, while the temperatures are still written as
    // one pair.
    inputs.Divider.Checks.Drift = {0, -40, 85};
    const std::vector<CliOption> expected{{"--ratio", "0.3"},
                                          {"--arrangement", "3RSP"},
                                          {"--fix", "R1=2700:1"},
                                          {"--temp", "-40:85"}};
    // Comparing whole vectors checks the order of the options as well as their names and values.
    EXPECT_EQ(CliOptionsFor(DividerDescription, inputs), expected);
    inputs.Psu.ShowPonderings = true;
    // A flag has no value at all, which differs from an option whose value is an empty text.
    const std::vector<CliOption> flag{{"--show-ponderings", std::nullopt}};
    EXPECT_EQ(CliOptionsFor(PsuDescription, inputs), flag);
}

}  // namespace
}  // namespace zarvell
