/*
 * Checks how ParseCliOptions turns the words given to zarvell-cli into a CliCommand or into a
 * UsageError. Most tests pass a word list through Parse and compare single fields of the result
 * for exact equality. Two tables drive parameterised suites: PreciseCases for figures that must
 * keep their digits, UsageCases for the full wording of refusals. The CliWords tests then hold the
 * words offered for completion against that same parser and against the calculators' field
 * descriptions, so a new option has to agree in all three places.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "calculators/calculator_registry.h"
#include "cli/cli_options.h"
#include "support/row_names.h"

namespace zarvell {
namespace {

using testing::PrintTo;

// Taking a vector by value lets a test write its words as a braced list. The vector is gone once
// the call returns, but the characters of the words, string literals in nearly every test, live
// on.
CliCommand Parse(std::vector<std::string_view> args) { return ParseCliOptions(args); }

TEST(CliOptions, DefaultsAreTheWindowsInitialValues)
{
    // Only the command word is given, so each figure checked here is a default. The comparisons
    // are exact because a default is stored as the same double the literal gives.
    const CliCommand divider = Parse({"divider"});
    EXPECT_EQ(divider.Action, CliAction::Search);
    EXPECT_EQ(divider.Calculator->Command, "divider");
    EXPECT_FALSE(divider.ListFile);
    EXPECT_EQ(divider.Inputs.Divider.Ratio, 0.5);
    EXPECT_EQ(divider.Inputs.Divider.TolPercent, 5);
    EXPECT_TRUE(divider.Inputs.Divider.InputImpedance.DontCare);
    EXPECT_TRUE(divider.Inputs.Divider.OutputImpedance.DontCare);
    EXPECT_EQ(divider.Inputs.Divider.Arrangement, ArrangementKind::R2);
    // The default arrangement belongs to the calculator: divider starts at R2, value at R2P.
    EXPECT_EQ(Parse({"value"}).Inputs.Value.Arrangement, ArrangementKind::R2P);
    const PsuInputs psu = Parse({"psu"}).Inputs.Psu;
    EXPECT_EQ(psu.VoutMax, 5.1);
    EXPECT_EQ(psu.IrefMaxUA, 3);
    EXPECT_FALSE(psu.ShowPonderings);
}

// Beyond the decimals a window's field takes, nothing is rounded; a fixed resistor's
// tolerance is brought into 0 to 100 % as the window's field brings it.
TEST(CliOptions, NumbersAreReadAtFullPrecision)
{
    // Both spellings are mixed on purpose: the value as the next word, and the value after '='. In
    // --fix=r3=10:150 only the first '=' ends the option's name, which leaves r3=10:150 as the
    // value; the slot's name is taken in either case.
    const CliCommand divider = Parse({"divider", "--ratio", "0.1234567", "--tol=2.345", "--input-impedance",
                                       "100.004:2e3", "--fix", "R2=2700.126:1.23456", "--fix=r3=10:150"});
    EXPECT_EQ(divider.Inputs.Divider.Ratio, 0.1234567);
    EXPECT_EQ(divider.Inputs.Divider.TolPercent, 2.345);
    EXPECT_FALSE(divider.Inputs.Divider.InputImpedance.DontCare);
    EXPECT_EQ(divider.Inputs.Divider.InputImpedance.Min, 100.004);
    EXPECT_EQ(divider.Inputs.Divider.InputImpedance.Max, 2000.0);
    // Slots count from zero, R1 being Fixed[0], so fixing R2 and R3 must leave this one free.
    EXPECT_FALSE(divider.Inputs.Divider.Fixed[0].Fixed);
    EXPECT_TRUE(divider.Inputs.Divider.Fixed[1].Fixed);
    EXPECT_EQ(divider.Inputs.Divider.Fixed[1].Value, 2700.126);
    EXPECT_EQ(divider.Inputs.Divider.Fixed[1].TolPercent, 1.23456);
    // 150 comes down to 100, and -3 on the next line goes up to 0. A tolerance out of range in
    // --fix is therefore corrected silently, unlike a negative --tol of series, which is a usage
    // error.
    EXPECT_EQ(divider.Inputs.Divider.Fixed[2].TolPercent, 100);
    EXPECT_EQ(Parse({"value", "--fix", "R1=5:-3"}).Inputs.Value.Fixed[0].TolPercent, 0);
    const PsuInputs psu = Parse({"psu", "--vout-max", "5.12345", "--iref-max", "0.001", "--idiv-max", "999.999"}).Inputs.Psu;
    EXPECT_EQ(psu.VoutMax, 5.12345);
    EXPECT_EQ(psu.IrefMaxUA, 0.001);
    EXPECT_EQ(psu.IdivMaxUA, 999.999);
}

// One row of the precision table. Figure is a lambda without captures, which converts to a plain
// function pointer; it picks the one figure the row is about, so a single test body serves
// divider, value and psu alike.
struct PreciseCase {
    // Written as one run of letters, since GoogleTest accepts only letters, digits and underscores
    // in the name of a parameterised test, and wants it unique within the suite.
    const char* Name;
    std::vector<std::string_view> Args;
    double (*Figure)(const StoredInputs& inputs);
    double Expected;
};

class CliPreciseLimit : public ::testing::TestWithParam<PreciseCase> {};

// A design check's figure is never rounded, so that a small limit never becomes 0, "off".
TEST_P(CliPreciseLimit, KeepsEveryDigit)
{
    // Plain equality is needed here: EXPECT_DOUBLE_EQ accepts values up to four units in the last
    // place apart, and a figure altered that slightly would pass unnoticed.
    EXPECT_EQ(GetParam().Figure(Parse(GetParam().Args).Inputs), GetParam().Expected);
}

// Each figure has more digits than a rounded field would keep, or lies on the edge of its range.
// Rounded to four decimals, 0.00004 would become 0 and switch the power limit off; 0.125 would
// lose its last digit at two decimals. The temperatures -273.15 and 1000 are themselves allowed,
// while UsageCases has -273.16 refused.
const PreciseCase PreciseCases[] = {
    {"PowerBelowAFieldsLastDecimal", {"divider", "--vin", "5", "--max-power", "0.00004"},
     [](const StoredInputs& in) { return in.Divider.Checks.MaxPowerW; }, 0.00004},
    {"PowerAsAnExportedFigure", {"value", "--max-power=0.025509242898235973"},
     [](const StoredInputs& in) { return in.Value.Checks.MaxPowerW; }, 0.025509242898235973},
    {"VoltageBeyondFourDecimals", {"divider", "--vin", "12.00005"},
     [](const StoredInputs& in) { return in.Divider.Checks.Volts; }, 12.00005},
    {"MinimumCurrentBeyondTwoDecimals", {"psu", "--idiv-min", "0.125"},
     [](const StoredInputs& in) { return in.Psu.Checks.IdivMinUA; }, 0.125},
    {"TcrBeyondTwoDecimals", {"psu", "--tcr", "0.001"},
     [](const StoredInputs& in) { return in.Psu.Checks.Drift.TcrPpm; }, 0.001},
    {"ColdestTemperature", {"value", "--temp", "-273.15:25"},
     [](const StoredInputs& in) { return in.Value.Checks.Drift.TempMin; }, -273.15},
    {"HottestTemperature", {"divider", "--temp", "25:1000"},
     [](const StoredInputs& in) { return in.Divider.Checks.Drift.TempMax; }, 1000},
    {"TemperatureBeyondTwoDecimals", {"divider", "--temp", "-40.125:85"},
     [](const StoredInputs& in) { return in.Divider.Checks.Drift.TempMin; }, -40.125},
};

INSTANTIATE_TEST_SUITE_P(Options, CliPreciseLimit, ::testing::ValuesIn(PreciseCases), testing::ByRowName());

// The window's fields leave MIN above MAX for the search to report; so does zarvell-cli.
TEST(CliOptions, TemperaturesUpsideDownAreLeftForTheSearchToReport)
{
    // The two ends are stored as typed, neither swapped nor refused. Each end is checked only by
    // itself, against -273.15 to 1000, and both 85 and -40 pass that.
    const TemperatureDrift drift = Parse({"divider", "--temp", "85:-40"}).Inputs.Divider.Checks.Drift;
    EXPECT_EQ(drift.TempMin, 85);
    EXPECT_EQ(drift.TempMax, -40);
}

TEST(CliOptions, ResistancesReadInShorthandAndOtherNumbersDoNot)
{
    // In shorthand the letter stands where the decimal point would: 4k7 is 4.7 thousand, 2M2 is
    // 2.2 million and 0R1 is 0.1. A multiplier at the end, as in 4.7k, reads the same, and a
    // closing R, as in 470R, multiplies by one.
    const CliCommand divider = Parse({"divider", "--input-impedance", "4k7:2M2", "--output-impedance=0R1:470R",
                                       "--fix", "R1=4.7k:1"});
    EXPECT_EQ(divider.Inputs.Divider.InputImpedance.Min, 4700.0);
    EXPECT_EQ(divider.Inputs.Divider.InputImpedance.Max, 2200000.0);
    EXPECT_EQ(divider.Inputs.Divider.OutputImpedance.Min, 0.1);
    EXPECT_EQ(divider.Inputs.Divider.OutputImpedance.Max, 470.0);
    EXPECT_EQ(divider.Inputs.Divider.Fixed[0].Value, 4700.0);
    EXPECT_EQ(Parse({"value", "--value", "1M"}).Inputs.Value.Value, 1e6);
    EXPECT_THROW((void)Parse({"divider", "--ratio", "1k"}), UsageError);
    // Shorthand holds for one half of the --fix value only: 1k is a good resistance before the
    // colon, and the same 1k after it is refused as a tolerance.
    EXPECT_THROW((void)Parse({"divider", "--fix", "R1=1k:1k"}), UsageError);
}

TEST(CliOptions, ArrangementIgnoresBlanksAndCase)
{
    // Because blanks are dropped, an arrangement can be copied from a result as it is printed
    // there, such as 2R S, and given back to the option.
    EXPECT_EQ(Parse({"divider", "--arrangement", "3R S P"}).Inputs.Divider.Arrangement, ArrangementKind::R3SP);
    EXPECT_EQ(Parse({"psu", "--arrangement", "3r2ss"}).Inputs.Psu.Arrangement, ArrangementKind::R32SS);
    EXPECT_EQ(Parse({"value", "--arrangement=3RP"}).Inputs.Value.Arrangement, ArrangementKind::R3P);
}

TEST(CliOptions, DeviceGoesFirstAndExplicitReferenceOptionsOverrideIt)
{
    // --vref-min stands before --device and still wins. The device's figures are filled in first
    // wherever the option stands, then the explicit options replace single figures: 1.2 stays,
    // while 1.267 and 0.05 come from the device. Applying options strictly from left to right
    // would lose the 1.2.
    const PsuInputs byName = Parse({"psu", "--vref-min", "1.2", "--device", "lm2597adj(+25c)"}).Inputs.Psu;
    EXPECT_EQ(byName.VrefMax, 1.267);
    EXPECT_EQ(byName.VrefMin, 1.2);
    EXPECT_EQ(byName.IrefMaxUA, 0.05);
    EXPECT_EQ(byName.IrefMinUA, 0);
    // A device can also be given by its number, counted from 0. The value -4 starts with a dash
    // and is still taken as the value of --iref-min, not as an option of its own.
    const PsuInputs byIndex = Parse({"psu", "--device", "0", "--iref-min", "-4"}).Inputs.Psu;
    EXPECT_EQ(byIndex.VrefMax, 1.23);
    EXPECT_EQ(byIndex.IrefMaxUA, 5);
    EXPECT_EQ(byIndex.IrefMinUA, -4);
}

TEST(CliOptions, SearchIsFastUnlessLiteralIsAskedFor)
{
    EXPECT_EQ(Parse({"divider"}).Search, SearchPath::Fast);
    EXPECT_EQ(Parse({"psu", "--search", "literal"}).Search, SearchPath::Literal);
    // An option given twice is no error: the last one counts. The tests of the program's output
    // rely on this when they append options to a fixed base.
    EXPECT_EQ(Parse({"value", "--search=literal", "--search=fast"}).Search, SearchPath::Fast);
}

TEST(CliOptions, HelpAnywhereAsksForUsage)
{
    // The x is no number for --ratio, yet no error is raised: the request for help has to be found
    // before the values are read.
    EXPECT_EQ(Parse({"divider", "--ratio", "x", "--help"}).Action, CliAction::Help);
    // Without -h, a line with no command would be refused with "no command given".
    EXPECT_EQ(Parse({"-h"}).Action, CliAction::Help);
}

TEST(CliOptions, VersionAnywhereAsksForTheVersionAndTheFirstGeneralOptionWins)
{
    EXPECT_EQ(Parse({"--version"}).Action, CliAction::Version);
    // The unknown device would be a usage error by itself; the request for the version goes before
    // it.
    EXPECT_EQ(Parse({"psu", "--device", "nonesuch", "--version"}).Action, CliAction::Version);
    // With both general options present, position decides: the leftmost one wins, here and in the
    // reversed pair below.
    EXPECT_EQ(Parse({"--version", "--help"}).Action, CliAction::Version);
    EXPECT_EQ(Parse({"-h", "--version"}).Action, CliAction::Help);
}

// What the parser says of an option of a command; empty when it takes it.
std::string Refusal(std::string_view command, std::string_view option)
{
    // Only a UsageError is turned into text. An exception of another type leaves the function and
    // fails the calling test, so it cannot pass for an ordinary refusal. The fixed value "1" keeps
    // an option that needs a value from stopping at "needs a value".
    try {
        (void)Parse({command, option, "1"});
        return {};
    } catch (const UsageError& error) {
        return error.what();
    }
}

// Every word offered for completion is one the parser takes: an option may refuse the
// value "1" (and a flag leaves it over as an unknown word), but is never unknown itself.
TEST(CliOptions, SeriesReadsItsNameInAnyCaseAndItsEndsInShorthand)
{
    // The series name is a word without dashes and may stand between the options: 4k7 is used up
    // by --from, so e96 is the next free word and becomes the name.
    const CliCommand command = Parse({"series", "--from", "4k7", "e96", "--to=2M2", "--tol", "0.25"});
    EXPECT_EQ(command.Action, CliAction::Series);
    EXPECT_EQ(command.SeriesBlock.Series, ESeries::E96);
    EXPECT_EQ(command.SeriesBlock.Low, 4700.0);
    EXPECT_EQ(command.SeriesBlock.High, 2.2e6);
    EXPECT_EQ(command.SeriesBlock.TolPercent, 0.25);
    EXPECT_EQ(Parse({"series", "E24", "--from", "0R047", "--to", "1"}).SeriesBlock.Low, 0.047);
    // Without --tol the tolerance comes from the series itself, 5 % for E24.
    EXPECT_EQ(Parse({"series", "E24", "--from", "1", "--to", "10"}).SeriesBlock.TolPercent, 5.0);
}

TEST(CliWords, EveryOptionAndArrangementOfferedIsAccepted)
{
    // The loop runs over what CliWords returns rather than a list kept here, so a command, option
    // or arrangement added there is tested without a change to this test.
    for (const CliCommandWords& command : CliWords()) {
        SCOPED_TRACE(std::string(command.Name));
        for (const std::string_view option : command.Options)
            EXPECT_NE(Refusal(command.Name, option), "unknown option '" + std::string(option) + "'");
        for (const std::string& arrangement : command.Arrangements)
            EXPECT_NO_THROW((void)Parse({command.Name, "--arrangement", arrangement})) << arrangement;
        // An operand alone would be refused for its missing range, as "series needs --from LO", so
        // a valid range goes with it and only the operand can be at fault.
        for (const std::string_view operand : command.Operands)
            EXPECT_NO_THROW((void)Parse({command.Name, operand, "--from", "1", "--to", "10"})) << operand;
    }
    // Keeps the option loop above honest. That loop passes whenever the text differs from this
    // wording, so if the parser's message changed, it would accept unknown options too; this line
    // would then fail.
    EXPECT_EQ(Refusal("divider", "--nonesuch"), "unknown option '--nonesuch'");
}

TEST(CliWords, ArrangementsFollowTheCommand)
{
    const std::vector<CliCommandWords> words = CliWords();
    const auto of = [&](std::string_view name) {
        // The iterator is dereferenced directly, so name must be a command found in words. The
        // plain auto return type copies the list, so the caller's vector does not depend on words.
        return std::ranges::find(words, name, &CliCommandWords::Name)->Arrangements;
    };
    const std::vector<std::string> divider = {"2R", "3RSP", "3RPS", "3R2SS", "3RS2S"};
    EXPECT_EQ(of("divider"), divider);
    EXPECT_EQ(of("psu"), divider);
    EXPECT_EQ(of("value"), (std::vector<std::string>{"2RP", "2RS", "3RP"}));
    // considered and builtin-list search nothing, so they have no arrangements to offer.
    EXPECT_TRUE(of("considered").empty());
    EXPECT_TRUE(of("builtin-list").empty());
}

TEST(CliWords, EachCalculatorTakesTheOptionsItsDescriptionNamesBesideTheCommonOnes)
{
    // The options offered for a calculator are taken apart by subtraction: first the ten named
    // below are removed, then those considered takes, and what remains must be exactly the options
    // named in the calculator's field descriptions. An option missing on either side therefore
    // shows up. words has to outlive the references taken into it.
    const std::vector<CliCommandWords> words = CliWords();
    const auto& considered = std::ranges::find(words, "considered", &CliCommandWords::Name)->Options;
    for (const CalculatorDescription* calculator : Calculators()) {
        std::set<std::string_view> described;
        // Fields with an empty CliOption have no option of their own on the command line and are
        // left out.
        for (const FieldDescription& field : calculator->Fields)
            if (!field.CliOption.empty())
                described.insert(field.CliOption);
        const auto& options = std::ranges::find(words, calculator->Command, &CliCommandWords::Name)->Options;
        // A set, so that erase reports 1 for an option that was there and 0 for one missing or
        // already removed.
        std::set<std::string_view> own(options.begin(), options.end());
        for (const std::string_view common : {"--arrangement", "--search", "--sort", "--best", "--unique", "--format",
                                              "--extended-columns", "--board", "--max-new", "--boards"})
            EXPECT_EQ(own.erase(common), 1u) << calculator->Command << ' ' << common;
        // The options of considered must not repeat one of the ten above: the second erase would
        // find nothing and return 0.
        for (const std::string_view common : considered)
            EXPECT_EQ(own.erase(common), 1u) << calculator->Command << ' ' << common;
        EXPECT_EQ(own, described) << calculator->Command;
    }
}

TEST(CliOptions, BestImpliesRankingAndTheOthersDefaultToTodaysOutput)
{
    const std::vector<std::string_view> plain{"divider"};
    const ResultOutput defaults = ParseCliOptions(plain).Output;
    EXPECT_EQ(defaults.Order, ResultOrder::Search);
    EXPECT_EQ(defaults.Format, ResultFormat::Text);
    EXPECT_FALSE(defaults.Best.has_value());
    EXPECT_FALSE(defaults.Unique);
    // Plain text in search order, with no ranking and no duplicates dropped, is the one
    // combination tested here for which no records are needed.
    EXPECT_FALSE(NeedsRecords(defaults));
    // There is no --sort among these words: --best 12 alone has to set the order to Best as well
    // as the count.
    const std::vector<std::string_view> ranked{"value", "--best", "12", "--unique", "--format=json"};
    const ResultOutput output = ParseCliOptions(ranked).Output;
    EXPECT_EQ(output.Order, ResultOrder::Best);
    EXPECT_EQ(output.Best, 12u);
    EXPECT_TRUE(output.Unique);
    EXPECT_EQ(output.Format, ResultFormat::Json);
}

TEST(CliOptions, DesignChecksAreReadAndAskForTheExtendedColumns)
{
    // One design check is enough to switch the columns to Extended; the psu and value commands
    // below do it with different checks. The value -40:85 starts with a dash and is still read as
    // the value of --temp.
    const CliCommand divider = Parse({"divider", "--vin", "12.00005", "--max-power", "0.0625", "--tcr", "100",
                                      "--temp", "-40:85"});
    EXPECT_EQ(divider.Inputs.Divider.Checks.Volts, 12.00005);
    EXPECT_EQ(divider.Inputs.Divider.Checks.MaxPowerW, 0.0625);
    EXPECT_EQ(divider.Inputs.Divider.Checks.Drift.TcrPpm, 100);
    EXPECT_EQ(divider.Inputs.Divider.Checks.Drift.TempMin, -40);
    EXPECT_EQ(divider.Inputs.Divider.Checks.Drift.TempMax, 85);
    EXPECT_EQ(divider.Output.Columns, ColumnSet::Extended);
    const CliCommand psu = Parse({"psu", "--idiv-min", "150", "--temp=0:70"});
    EXPECT_EQ(psu.Inputs.Psu.Checks.IdivMinUA, 150);
    EXPECT_EQ(psu.Inputs.Psu.Checks.Drift.TempMin, 0);
    EXPECT_EQ(psu.Output.Columns, ColumnSet::Extended);
    // Giving the option is what counts, not its figure: --vin 0 asks for the extended columns too,
    // while value without a check stays at Standard.
    EXPECT_EQ(Parse({"value", "--vin", "0"}).Output.Columns, ColumnSet::Extended);
    EXPECT_EQ(Parse({"value", "--vin", "5"}).Inputs.Value.Checks.Volts, 5);
    EXPECT_EQ(Parse({"value"}).Output.Columns, ColumnSet::Standard);
}

// One refused command line. Message is the whole text of the error, not a part of it, so a change
// of wording in the parser needs the same change in the table.
struct UsageCase {
    const char* Name;
    std::vector<std::string_view> Args;
    const char* Message;
};

class CliUsageError : public ::testing::TestWithParam<UsageCase> {};

TEST_P(CliUsageError, NamesTheProblem)
{
    // EXPECT_THROW would check the type alone; catching the error here gives access to its text.
    try {
        (void)ParseCliOptions(GetParam().Args);
        // Without this line a command that parses would pass the test without a single check.
        FAIL() << "no usage error";
    } catch (const UsageError& error) {
        // One side has to be a std::string: EXPECT_EQ on two char pointers compares the addresses,
        // not the characters.
        EXPECT_EQ(std::string(error.what()), GetParam().Message);
    }
}

// Messages quote the user's own spelling: 10k is above 1k, not 10000 above 1000. A design check on
// a command without it "does not apply", whereas other foreign options are "unknown". 1e309
// exceeds the largest double, about 1.8e308, and is refused rather than read as infinity. 0R1 to
// 1000000M runs from 0.1 to 1e12 ohm, 13 decades against the 12 allowed. Where a range has two
// ends, the message names only the end at fault.
const UsageCase UsageCases[] = {
    {"NoCommand", {}, "no command given"},
    {"UnknownCommand", {"ratio"}, "unknown command 'ratio'"},
    {"UnknownOption", {"divider", "--value", "5"}, "unknown option '--value'"},
    {"PositionalWord", {"value", "500"}, "unknown option '500'"},
    {"MissingValue", {"divider", "--ratio"}, "--ratio needs a value"},
    {"NotANumber", {"divider", "--ratio", "half"}, "'half' is not a number for --ratio"},
    {"EmptyNumber", {"value", "--tol="}, "'' is not a number for --tol"},
    {"CommaDecimal", {"value", "--value", "4,7"}, "'4,7' is not a number for --value"},
    {"MilliIsNoResistanceMultiplier", {"value", "--value", "4m7"}, "'4m7' is not a number for --value"},
    {"BeyondDouble", {"psu", "--vout-max", "1e309"}, "'1e309' is not a number for --vout-max"},
    {"ImpedanceNeedsTwoNumbers", {"divider", "--output-impedance", "100"},
     "--output-impedance takes two numbers separated by ':', not '100'"},
    {"FixNamesASlot", {"divider", "--fix", "R4=1:1"}, "--fix names R1, R2 or R3, not 'R4'"},
    {"FixNeedsTolerance", {"divider", "--fix", "R1=1000"}, "--fix takes two numbers separated by ':', not '1000'"},
    {"DividerArrangementOnValue", {"value", "--arrangement", "2R"}, "unknown arrangement '2R'"},
    {"ValueArrangementOnDivider", {"divider", "--arrangement", "2R P"}, "unknown arrangement '2R P'"},
    {"UnknownDevice", {"psu", "--device", "8"}, "unknown device '8'"},
    {"FlagTakesNoValue", {"psu", "--show-ponderings=yes"}, "--show-ponderings takes no value"},
    {"ConsideredTakesOnlyList", {"considered", "--ratio", "1"}, "unknown option '--ratio'"},
    {"BuiltinListTakesNothing", {"builtin-list", "--list", "a"}, "unknown option '--list'"},
    {"SearchTakesLiteralOrFast", {"divider", "--search", "slow"}, "--search takes literal or fast, not 'slow'"},
    {"SearchNeedsAPath", {"value", "--search"}, "--search needs a value"},
    {"ConsideredSearchesNothing", {"considered", "--search", "fast"}, "unknown option '--search'"},
    {"SortTakesSearchBestOrReuse", {"divider", "--sort", "worst"}, "--sort takes search, best or reuse, not 'worst'"},
    {"FormatTakesTextCsvOrJson", {"value", "--format", "xml"}, "--format takes text, csv or json, not 'xml'"},
    {"BestTakesAWholeNumber", {"psu", "--best", "2.5"}, "--best takes a whole number of results from 1 up, not '2.5'"},
    {"BestTakesAtLeastOne", {"divider", "--best=0"}, "--best takes a whole number of results from 1 up, not '0'"},
    {"BestTakesNoSign", {"divider", "--best", "-3"}, "--best takes a whole number of results from 1 up, not '-3'"},
    {"UniqueTakesNoValue", {"value", "--unique=yes"}, "--unique takes no value"},
    {"ConsideredRanksNothing", {"considered", "--best", "3"}, "unknown option '--best'"},
    {"SeriesNeedsAName", {"series", "--from", "10", "--to", "100"},
     "series needs a series name: E3, E6, E12, E24, E48, E96 or E192"},
    {"SeriesUnknown", {"series", "E5", "--from", "10", "--to", "100"},
     "unknown series 'E5'; the series are E3, E6, E12, E24, E48, E96 or E192"},
    {"SeriesTakesOneName", {"series", "E12", "E24"}, "series takes one series name, not both 'E12' and 'E24'"},
    {"SeriesNeedsFrom", {"series", "E12", "--to", "100"}, "series needs --from LO"},
    {"SeriesNeedsTo", {"series", "E12", "--from", "10"}, "series needs --to HI"},
    {"SeriesEndInShorthandOnly", {"series", "E12", "--from", "4m7", "--to", "1k"}, "'4m7' is not a number for --from"},
    {"SeriesToleranceIsANumber", {"series", "E12", "--from", "1", "--to", "1k", "--tol", "5%"},
     "'5%' is not a number for --tol"},
    {"SeriesLowAboveHigh", {"series", "E12", "--from", "10k", "--to", "1k"},
     "the range starts above its end: 10k is above 1k"},
    {"SeriesLowNotPositive", {"series", "E12", "--from=0", "--to", "1k"}, "the range must start above 0 ohm, not at 0"},
    {"SeriesTooWide", {"series", "E12", "--from", "0R1", "--to", "1000000M"},
     "the range from 0R1 to 1000000M spans more than 12 decades"},
    {"SeriesNegativeTolerance", {"series", "E12", "--from", "1", "--to", "1k", "--tol", "-5"},
     "the tolerance must be 0 or more, not -5"},
    {"SeriesTakesNoSearchOption", {"series", "E12", "--list", "a"}, "unknown option '--list'"},
    {"NegativeVoltage", {"divider", "--vin", "-5"}, "--vin takes a number from 0 up, not '-5'"},
    {"VoltageNotANumber", {"value", "--vin", "5V"}, "'5V' is not a number for --vin"},
    {"NegativePower", {"value", "--max-power=-0.25"}, "--max-power takes a number from 0 up, not '-0.25'"},
    {"NegativeTcr", {"psu", "--tcr", "-100"}, "--tcr takes a number from 0 up, not '-100'"},
    {"NegativeMinimumCurrent", {"psu", "--idiv-min", "-1"}, "--idiv-min takes a number from 0 up, not '-1'"},
    {"TemperatureBelowAbsoluteZero", {"divider", "--temp", "-273.16:25"},
     "--temp takes a number from -273.15 to 1000, not '-273.16'"},
    {"TemperatureAboveAThousand", {"psu", "--temp", "25:1e9"}, "--temp takes a number from -273.15 to 1000, not '1e9'"},
    {"PowerBeyondAnyLimit", {"value", "--max-power", "2e15"},
     "--max-power takes a number from 0 to 1e+15, not '2e15'"},
    {"TemperatureNeedsTwoNumbers", {"value", "--temp", "85"}, "--temp takes two numbers separated by ':', not '85'"},
    {"TemperatureNotANumber", {"psu", "--temp", "cold:hot"}, "'cold' is not a number for --temp"},
    {"PsuHasNoInputVoltage", {"psu", "--vin", "12"}, "--vin does not apply to psu"},
    {"DividerHasNoMinimumCurrent", {"divider", "--idiv-min", "10"}, "--idiv-min does not apply to divider"},
    {"ValueHasNoMinimumCurrent", {"value", "--idiv-min=10"}, "--idiv-min does not apply to value"},
    {"ConsideredChecksNothing", {"considered", "--tcr", "100"}, "--tcr does not apply to considered"},
};

// Each row becomes a test of its own, so one changed message fails alone and the remaining rows
// still run.
INSTANTIATE_TEST_SUITE_P(Options, CliUsageError, ::testing::ValuesIn(UsageCases), testing::ByRowName());

}  // namespace
}  // namespace zarvell
