/*
 * Feeds calculators design checks that contradict each other or lack a voltage, and requires the
 * search and InputFault to agree on the outcome. A FaultRow's setter alters freshly built
 * StoredInputs; the calculator looked up by RecordKind then searches into a sink and is asked for
 * its InputFault on the same inputs. A refused search leaves one line, "Error - " plus that fault;
 * an accepted one leaves the heading with results, and no fault. The rows run on both search
 * paths.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "calc/search_paths.h"
#include "calculators/calculator_registry.h"
#include "calculators/stored_inputs.h"
#include "support/collecting_sink.h"

namespace zarvell {
namespace {

const NumberSeparators English{".", ","};

// Each calculator finds something here with its initial inputs: 1000/1000 at 1 % for the
// divider, 1 || 1 for 0.5 ohm, 2700/2700 for 4.9 to 5.1 V.
constexpr std::string_view List = "1,1\n1000,1\n2700,1";

constexpr const char* Heading = "The following acceptable results were found:";

struct FaultRow {
    const char* Name;
    RecordKind Calculator;
    // Receives inputs at their initial values, so a row states just what it changes. A plain
    // function pointer accepts only lambdas without captures.
    void (*Set)(StoredInputs& inputs);
    const char* Expected;  // the one results line; null where the search runs
};

// The reference points into the caller's inputs, so a change made through it is what InputFault
// sees later; the inputs must outlive it.
DesignChecks& ChecksOf(StoredInputs& inputs, RecordKind kind)
{
    return DescriptionOf(kind).Inputs(inputs).Checks;
}

class DesignCheckFaults : public ::testing::TestWithParam<std::tuple<FaultRow, SearchPath>> {};

// The search writes the reason as its only line after clearing the results, and the
// calculator's InputFault, which the window, the page and zarvell-cli's exit status read,
// gives the same reason.
TEST_P(DesignCheckFaults, StopTheSearchWithTheLineInputFaultNames)
{
    const auto& [row, path] = GetParam();
    const CalculatorDescription& calculator = DescriptionOf(row.Calculator);
    StoredInputs inputs;
    row.Set(inputs);
    // The old line makes a missing clear visible: it would stay ahead of the error line and break
    // the comparison below.
    testing::CollectingSink sink({"the results before"});
    calculator.Search(inputs, testing::TableOf(List), English, sink, testing::OptionsFor(path));
    const std::optional<std::string> fault = calculator.InputFault(inputs);
    EXPECT_EQ(sink.Clears, 1);
    // More than two lines means at least one result after the heading and the blank line. The
    // return keeps the null Expected from reaching the std::string comparisons below.
    if (row.Expected == nullptr) {
        EXPECT_EQ(fault, std::nullopt);
        ASSERT_GT(sink.Lines.size(), 2u);
        EXPECT_EQ(sink.Lines[0], Heading);
        return;
    }
    EXPECT_EQ(sink.Lines, std::vector<std::string>{row.Expected});
    ASSERT_TRUE(fault.has_value());
    EXPECT_EQ("Error - " + *fault, row.Expected);
}

constexpr const char* NoVoltage = "Error - Max power needs the voltage across the resistors";
constexpr const char* UpsideDown = "Error - Min temperature is higher than max";

// Drift lists the TCR, then the lowest and highest temperature, so {0, 25.01, 25} is refused over
// 0.01 degrees even though a zero TCR adds no drift. Rows with two faults pin which one is
// reported: power before temperatures, and design checks before the PSU's own inputs.
const FaultRow FaultRows[] = {
    {"DividerPowerLimitWithoutAVoltage", RecordKind::Divider,
     [](StoredInputs& in) { in.Divider.Checks.MaxPowerW = 0.25; }, NoVoltage},
    {"ValuePowerLimitWithoutAVoltage", RecordKind::Value, [](StoredInputs& in) { in.Value.Checks.MaxPowerW = 1e-9; },
     NoVoltage},
    {"PsuPowerLimitTakesItsHighestOutputVoltage", RecordKind::Psu,
     [](StoredInputs& in) { in.Psu.Checks.MaxPowerW = 0.25; }, nullptr},
    {"DividerPowerLimitWithAVoltage", RecordKind::Divider,
     [](StoredInputs& in) { in.Divider.Checks = {12, 0.25, {}, 0}; }, nullptr},
    {"ValueVoltageWithoutALimit", RecordKind::Value, [](StoredInputs& in) { in.Value.Checks.Volts = 5; }, nullptr},
    {"DividerTemperaturesUpsideDown", RecordKind::Divider,
     [](StoredInputs& in) { in.Divider.Checks.Drift = {100, 85, -40}; }, UpsideDown},
    {"ValueTemperaturesUpsideDownWithoutATcr", RecordKind::Value,
     [](StoredInputs& in) { in.Value.Checks.Drift = {0, 25.01, 25}; }, UpsideDown},
    {"PsuTemperaturesUpsideDown", RecordKind::Psu, [](StoredInputs& in) { in.Psu.Checks.Drift = {50, 70, 25}; },
     UpsideDown},
    {"EqualTemperaturesAwayFrom25", RecordKind::Value, [](StoredInputs& in) { in.Value.Checks.Drift = {10, 70, 70}; },
     nullptr},
    {"PowerLimitBeforeTemperatures", RecordKind::Divider,
     [](StoredInputs& in) { in.Divider.Checks = {0, 0.25, {0, 30, 20}, 0}; }, NoVoltage},
    {"DesignChecksBeforeThePsusOwnInputs", RecordKind::Psu,
     [](StoredInputs& in) {
         in.Psu.VoutMin = 6;
         in.Psu.Checks.Drift = {0, 30, 20};
     },
     UpsideDown},
    {"ThePsusOwnInputsWithDesignChecksThatApply", RecordKind::Psu,
     [](StoredInputs& in) {
         // Puts the minimum above the initial maximum of 5.1 V. The power limit adds no fault, as
         // the PSU supplies its own voltage, so the calculator's own message comes through.
         in.Psu.VoutMin = 6;
         in.Psu.Checks.MaxPowerW = 0.25;
     },
     "Error - Min output voltage is higher than max"},
};

INSTANTIATE_TEST_SUITE_P(Rows, DesignCheckFaults,
                         ::testing::Combine(::testing::ValuesIn(FaultRows), testing::BothSearchPaths()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).Name) +
                                    testing::SearchPathName(std::get<1>(info.param));
                         });

TEST(DesignCheckFaults, EveryCalculatorChecksItsInputsBeforeSearching)
{
    // Walks the registry, so a calculator added there is covered without a new row.
    for (const CalculatorDescription* calculator : Calculators()) {
        ASSERT_NE(calculator->InputFault, nullptr) << calculator->Command;
        StoredInputs inputs;
        ChecksOf(inputs, calculator->Kind).Drift = {0, 1, 0};
        EXPECT_EQ(calculator->InputFault(inputs), "Min temperature is higher than max") << calculator->Command;
    }
}

}  // namespace
}  // namespace zarvell
