/*
 * Drives the command-line program in two ways and compares what it prints with exact text. CliRun
 * tests call ParseCliOptions and RunCli inside the test process and gather the output and error
 * text in string streams, while CliBinary tests start the program itself and look at its exit
 * status and both outputs. Many tests first write a small resistor list or settings file to
 * gtest's temporary directory and pass its path as an option, which keeps the expected lines few
 * enough to work out by hand. CliStopped sends a table of inputs that must end in an error line
 * through the same Run helper.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <vector>

#include "cli/cli_options.h"
#include "cli/cli_run.h"
#include "library/version.h"
#include "support/cli_outcome.h"
#include "support/row_names.h"

namespace zarvell {
namespace {

using testing::CliOutcome;

// Keeps no state between tests. They meet only in the temporary directory, so each file name
// written through ListFile has to belong to one test.
class CliRun : public ::testing::Test {
protected:
    // Binary mode keeps \r\n and lone \r exactly as given on every platform. The unnamed stream is
    // destroyed at the end of its statement, so the file is flushed and closed before the path is
    // returned. A file left there by an earlier run is overwritten.
    std::string ListFile(const std::string& name, const std::string& bytes)
    {
        const std::filesystem::path path = std::filesystem::path(::testing::TempDir()) / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }

    // The decimal point and the thousands comma are passed in, so the expected numbers do not
    // follow the machine's locale. The views in args own nothing: the strings behind them must
    // live until the call returns.
    static CliOutcome Run(std::vector<std::string_view> args)
    {
        std::ostringstream out, err;
        const int status = RunCli(ParseCliOptions(args), {".", ","}, out, err);
        return {status, out.str(), err.str()};
    }
};

TEST_F(CliRun, DividerExampleComesOutByteForByte)
{
    // With 1000 at 1 % as the only value, the worst ratios are 990 / (990 + 1010) = 0.495 and 1010
    // / 2000 = 0.505, which is the -1.00% and 1.00% around 0.5. No ratio is given, so the default
    // of 0.5 is the target.
    const std::string list = ListFile("one.reslist", "begin\r\n1000,1\r\nend\r\n");
    const CliOutcome outcome = Run({"divider", "--list", list});
    EXPECT_EQ(outcome.Status, ExitRan);
    EXPECT_EQ(outcome.Out, "The following acceptable results were found:\n\n"
                           "Ratio = 0.5000 ( -1.00%,   1.00%)   R1 =     1,000.00 (1.0%)  R2 =     1,000.00 (1.0%)\n");
    EXPECT_EQ(outcome.Err, "");
}

TEST_F(CliRun, ValueExampleComesOutByteForByte)
{
    // Three times 3000 in parallel gives 1000, and three parts that are all 1 % low give 990,
    // hence -1.00%. The list has no end line, which must not matter.
    const std::string list = ListFile("three.reslist", "begin\n3000,1\n");
    EXPECT_EQ(Run({"value", "--list", list, "--arrangement", "3RP", "--value", "1000", "--tol", "2"}).Out,
              "The following acceptable results were found:\n\n"
              "Value = 1000.0000 ( -1.00%,   1.00%) R1 =     3,000.00 (1.0%) R2 =     3,000.00 (1.0%)"
              " R3 =     3,000.00 (1.0%)\n");
}

TEST_F(CliRun, PsuExampleComesOutByteForByte)
{
    // A fixed part is written as value:tolerance, so 2700:1 comes back as 2,700.00 (1.0%). The
    // four limits of R1 and R2 are printed ahead of the results heading because of
    // --show-ponderings.
    EXPECT_EQ(Run({"psu", "--show-ponderings", "--fix", "R1=2700:1", "--fix", "R2=2700:1"}).Out,
              "MaxR1 =   66666.6667\nMinR1 =    2620.0000\nMaxR2 = 100000000.0000\nMinR2 =    1766.6500\n"
              "The following acceptable results were found:\n\n"
              "V = 4.91 .. 5.10, I =  945.8uA, R1 =    2,700.00 (1.0%)  R2 =    2,700.00 (1.0%)\n");
}

TEST_F(CliRun, LiteralAndFastSearchesPrintTheSameLines)
{
    for (const std::string_view arrangement : {"3RS2S", "3RPS"}) {
        const CliOutcome literal = Run({"psu", "--arrangement", arrangement, "--search", "literal"});
        const CliOutcome fast = Run({"psu", "--arrangement", arrangement, "--search", "fast"});
        EXPECT_EQ(fast.Status, ExitRan);
        EXPECT_EQ(fast.Out, literal.Out);
        // Two outputs that hold just the heading would also be equal. Asking for more than 50
        // lines proves that the searches had real results to agree on.
        EXPECT_GT(std::count(fast.Out.begin(), fast.Out.end(), '\n'), 50) << arrangement;
    }
}

// One input that must be refused, with the complete text expected on the output stream. The views
// in Args point at string literals, so they stay valid for the whole program.
struct StoppedCase {
    const char* Name;
    std::vector<std::string_view> Args;
    const char* Out;
};

// Inherits Run from CliRun and takes GetParam from the interface class, because a fixture that
// already derives from ::testing::Test cannot use TestWithParam as a second base.
class CliStopped : public CliRun, public ::testing::WithParamInterface<StoppedCase> {};

// An "Error - " line that stops a search before it begins is the output as ever, and the
// exit status tells a script it is no search.
TEST_P(CliStopped, PrintsTheErrorLineAndExitsWithOne)
{
    const CliOutcome outcome = Run(GetParam().Args);
    EXPECT_EQ(outcome.Status, ExitError);
    EXPECT_EQ(outcome.Out, GetParam().Out);
    EXPECT_EQ(outcome.Err, "");
}

// A row may rely on defaults: the first gives a minimum of 5.2 V alone, which is above the default
// maximum of 5.1 V. The limit of 0.00004 W would be 0.0000 at four decimals, yet it must still
// count as a limit and ask for the voltage.
const StoppedCase StoppedCases[] = {
    {"PsuOutputWindowUpsideDown", {"psu", "--vout-min", "5.2"}, "Error - Min output voltage is higher than max\n"},
    {"PsuWithNoPossibleTop", {"psu", "--vout-max", "5", "--vout-min", "4.999", "--vref-max", "2.5", "--vref-min", "2.5", "--iref-max", "100"},
     "Error - no possible solutions because min R1 > max R1\n"
     " usually because the reference current is too high or the input voltage tolerance too small\n"},
    {"DividerPowerLimitWithoutAVoltage", {"divider", "--max-power", "0.00004"},
     "Error - Max power needs the voltage across the resistors\n"},
    {"ValuePowerLimitWithoutAVoltage", {"value", "--max-power", "0.25", "--sort", "best"},
     "Error - Max power needs the voltage across the resistors\n"},
    {"TemperaturesUpsideDown", {"value", "--tcr", "100", "--temp", "85:-40"},
     "Error - Min temperature is higher than max\n"},
    {"PsuTemperaturesUpsideDown", {"psu", "--temp", "30:20", "--best", "3"},
     "Error - Min temperature is higher than max\n"},
};

// Each row becomes a test of its own, so a failure points at one input. gtest demands that the
// names generated for a suite are unique.
INSTANTIATE_TEST_SUITE_P(Inputs, CliStopped, ::testing::ValuesIn(StoppedCases), testing::ByRowName());

TEST_F(CliRun, SearchThatFindsNothingStillRan)
{
    // The voltage has to go with --max-power, since a power limit without one ends in ExitError
    // before the search. Finding nothing is a normal result: the heading and its blank line
    // remain.
    const CliOutcome outcome = Run({"divider", "--ratio", "0.123", "--tol", "0.001", "--vin", "5", "--max-power", "1"});
    EXPECT_EQ(outcome.Status, ExitRan);
    EXPECT_EQ(outcome.Out, "The following acceptable results were found:\n\n");
}

TEST_F(CliRun, ConsideredPrintsTheReport)
{
    const CliOutcome outcome = Run({"considered"});
    EXPECT_EQ(outcome.Status, ExitRan);
    // The report's heading takes four line ends, two sentences with a blank line after each, which
    // leaves 121 for the rest.
    EXPECT_EQ(std::count(outcome.Out.begin(), outcome.Out.end(), '\n'), 125);
    // The two line ends in front tie this entry to a blank line, so 10.00 must open the block of
    // values.
    EXPECT_NE(outcome.Out.find("\n\nImp =        10.00 (1.00%)\n"), std::string::npos);
}

TEST_F(CliRun, ConsideredWithBadListPrintsHeaderThenError)
{
    const std::string list = ListFile("bad.reslist", "begin\n100,1\n10;1\n");
    const CliOutcome outcome = Run({"considered", "--list", list});
    EXPECT_EQ(outcome.Status, ExitError);
    EXPECT_EQ(outcome.Out, "This file is automatically generated, do not try to edit it.\n\n"
                           "The following resistor values will be considered.\n\n");
    EXPECT_EQ(outcome.Err, "'10;1' is not a valid floating point value (line 3 of the list).\n");
}

TEST_F(CliRun, SearchWithBadListPrintsNoResults)
{
    // The entry has no comma and so no tolerance, which is why the message quotes an empty text.
    // Unlike the considered report, a search prints no heading before the list has been read.
    const std::string list = ListFile("bad2.reslist", "begin\n100\n");
    const CliOutcome outcome = Run({"value", "--list", list});
    EXPECT_EQ(outcome.Status, ExitError);
    EXPECT_EQ(outcome.Out, "");
    EXPECT_EQ(outcome.Err, "'' is not a valid floating point value (line 2 of the list).\n");
}

TEST_F(CliRun, UnreadableListNamesTheFile)
{
    // No test may write a file of this name, or the list could be opened.
    const std::string missing = (std::filesystem::path(::testing::TempDir()) / "missing.reslist").string();
    const CliOutcome outcome = Run({"divider", "--list", missing});
    EXPECT_EQ(outcome.Status, ExitError);
    EXPECT_EQ(outcome.Err, "Cannot open file " + missing + ".\n");
    // A directory in place of a file must fail as well. Only the status is checked, not the
    // wording.
    EXPECT_EQ(Run({"divider", "--list", ::testing::TempDir()}).Status, ExitError);
}

TEST_F(CliRun, ArithmeticFailureKeepsLinesPrintedBefore)
{
    // In parallel, 1000 with 1000 gives 500 and is printed. 1000 with -1000 has a sum of zero to
    // divide by, and the search ends there. The line already found must stay in the output while
    // the message goes to the error stream.
    const std::string list = ListFile("negative.reslist", "begin\n1000,1\n-1000,1\n");
    const CliOutcome outcome = Run({"value", "--list", list, "--value", "500"});
    EXPECT_EQ(outcome.Status, ExitError);
    EXPECT_EQ(outcome.Out, "The following acceptable results were found:\n\n"
                           "Value = 500.0000 ( -1.00%,   1.00%)   R1 =     1,000.00 (1.0%)  R2 =     1,000.00 (1.0%)\n");
    EXPECT_EQ(outcome.Err, "Floating point division by zero.\n");
}

TEST_F(CliRun, ListFileInWindows1252WithLoneCarriageReturns)
{
    // The bytes B5 and B1 standing alone are not valid UTF-8, so the reader has to fall back to
    // Windows-1252. The literal is split after \xB1 because a hex escape would otherwise take the
    // following 1 as another digit. Text after the tolerance is ignored: the entry is read as 1000
    // at 1 %.
    const std::string list = ListFile("cp1252.reslist", "begin \xB5 range\r1000,1 \xB1" "1%\rend\r");
    const CliOutcome outcome = Run({"considered", "--list", list});
    EXPECT_EQ(outcome.Status, ExitRan);
    EXPECT_TRUE(outcome.Out.ends_with("considered.\n\nImp =     1,000.00 (1.00%)\n")) << outcome.Out;
}

TEST_F(CliRun, BuiltinListIsPrintedAsIs)
{
    const CliOutcome outcome = Run({"builtin-list"});
    // The count covers comment lines too, as the list's own text is printed and not the entries
    // parsed from it.
    EXPECT_EQ(std::count(outcome.Out.begin(), outcome.Out.end(), '\n'), 1307);
    EXPECT_TRUE(outcome.Out.starts_with("; All lines that start with a ';' are ignored.\n"));
}

TEST_F(CliRun, SeriesBlockReadsBackAsTheListOfItsValues)
{
    // The block printed by one command serves as the list of another, so the writer and the list
    // parser are checked against each other. 0R47 and 1k must come out as the plain numbers 0.47
    // and 1000, with both ends of the range included.
    const CliOutcome outcome = Run({"series", "E12", "--from", "0R47", "--to", "1k", "--tol", "10"});
    EXPECT_EQ(outcome.Status, 0);
    EXPECT_EQ(outcome.Err, "");
    // These are assertions because the second half of the test feeds this text back in, and its
    // results would mean little if the block were wrong.
    ASSERT_TRUE(outcome.Out.starts_with("begin \"E12 10% 0R47-1k\"\n0.47,10\n0.56,10\n")) << outcome.Out;
    ASSERT_TRUE(outcome.Out.ends_with("\n820,10\n1000,10\nend\n")) << outcome.Out;
    const std::string list = ListFile("series.reslist", outcome.Out);
    const CliOutcome considered = Run({"considered", "--list", list});
    EXPECT_EQ(considered.Status, 0);
    // 0.47 to 0.82, three whole decades and 1000.
    std::size_t entries = 0;
    // The next search starts one character after the last match. Starting at the match itself
    // would find it again and never end.
    for (std::size_t at = considered.Out.find("Imp ="); at != std::string::npos; at = considered.Out.find("Imp =", at + 1))
        ++entries;
    EXPECT_EQ(entries, 4u + 3u * 12u + 1u) << considered.Out;
    // The space in front keeps the end of a longer number, such as 10.47, from matching.
    EXPECT_NE(considered.Out.find(" 0.47 (10.00%)\n"), std::string::npos) << considered.Out;
    EXPECT_NE(considered.Out.find(" 1,000.00 (10.00%)\n"), std::string::npos) << considered.Out;
}

TEST_F(CliRun, ExtendedColumnsNameEachPartsRange)
{
    // The text after begin names a range. The first name holds a comma, so the CSV must quote it
    // and the list parser must not split it.
    const std::string list = ListFile("ranges.reslist", "begin \"Stock, 1%\"\n1000,1\nend\nbegin reel\n3000,1\nend\n");
    // 3000 / (1000 + 3000) = 0.75. R2 comes from --fix and not from the list, so its range stays
    // empty even though the reel range holds the same value.
    const CliOutcome csv = Run({"divider", "--ratio", "0.75", "--tol", "1", "--list", list, "--format", "csv",
                                "--extended-columns", "--fix", "R2=3000:1"});
    EXPECT_EQ(csv.Status, 0) << csv.Err;
    EXPECT_NE(csv.Out.find(",search_order,p1_w,p2_w,p3_w,r1_range,r2_range,r3_range\r\n"), std::string::npos) << csv.Out;
    // After search_order 1 come three empty powers, as no voltage is given, then R1's range and
    // two empty ranges. JSON writes null where a part does not exist.
    EXPECT_TRUE(csv.Out.ends_with(",1,,,,\"Stock, 1%\",,\r\n")) << csv.Out;
    const CliOutcome json = Run({"divider", "--ratio", "0.75", "--tol", "1", "--list", list, "--format", "json",
                                 "--extended-columns"});
    EXPECT_NE(json.Out.find("\"r1_range\":\"Stock, 1%\",\"r2_range\":\"reel\",\"r3_range\":null"),
              std::string::npos)
        << json.Out;
    const CliOutcome standard = Run({"divider", "--ratio", "0.75", "--list", list, "--format", "csv"});
    EXPECT_EQ(standard.Out.find("_range"), std::string::npos) << standard.Out;
}

// 1k/1k at 1 % and 10 V: each part dissipates at most 100 × 990 / 1980² = 1/39.6 W.
TEST_F(CliRun, DesignChecksAddThePowerColumns)
{
    const std::string list = ListFile("two.reslist", "begin\n1000,1\n10000,1\nend\n");
    const std::string header = "arrangement,r1_ohm,r1_tol_pct,r2_ohm,r2_tol_pct,r3_ohm,r3_tol_pct,target,nominal,"
                               "worst_low,worst_high,nominal_dev_pct,low_dev_pct,high_dev_pct,worst_error_pct,"
                               "input_impedance_min_ohm,input_impedance_max_ohm,output_impedance_min_ohm,"
                               "output_impedance_max_ohm,distinct_values,search_order";
    const CliOutcome standard = Run({"divider", "--list", list, "--format", "csv"});
    EXPECT_TRUE(standard.Out.starts_with(header + "\r\n")) << standard.Out;
    // A voltage alone brings in the extended columns, without --extended-columns.
    const CliOutcome extended = Run({"divider", "--list", list, "--format", "csv", "--vin", "10"});
    EXPECT_TRUE(extended.Out.starts_with(header + ",p1_w,p2_w,p3_w,r1_range,r2_range,r3_range\r\n")) << extended.Out;
    // Both powers are 1/39.6 = 0.02525 W. The four commas that follow stand for no third power and
    // three empty ranges, since this list's begin line gives no name.
    EXPECT_NE(extended.Out.find(",1,1,0.025252525252525252,0.025252525252525252,,,,\r\n"), std::string::npos)
        << extended.Out;
    // 1k/1k reaches about 0.025 W and is dropped at 0.01 W. 10k/10k carries a tenth of the current
    // and dissipates about 0.0025 W, so it stays.
    const CliOutcome limited = Run({"divider", "--list", list, "--vin", "10", "--max-power", "0.01"});
    EXPECT_EQ(limited.Out, "The following acceptable results were found:\n\n"
                           "Ratio = 0.5000 ( -1.00%,   1.00%)   R1 =    10,000.00 (1.0%)  R2 =    10,000.00 (1.0%)\n");
}

// The field of a CSV text's row (the header is row 0) under the heading, in a CSV with
// no quoted fields.
std::string CsvField(const std::string& csv, std::size_t row, std::string_view heading)
{
    std::vector<std::vector<std::string>> rows;
    std::istringstream lines(csv);
    for (std::string line; std::getline(lines, line, '\n');) {
        // Splitting at the line feed leaves the carriage return on the row. It is cut here, or it
        // would stick to the last field.
        std::istringstream fields(line.substr(0, line.find('\r')));
        rows.emplace_back();
        // getline yields nothing after a final comma, so a row that ends in an empty field comes
        // out one entry short.
        for (std::string field; std::getline(fields, field, ',');)
            rows.back().push_back(field);
    }
    // An unknown heading gives an index equal to the header's length. The checked access below
    // then throws, as long as the row has no more fields than the header.
    const auto column = std::find(rows.at(0).begin(), rows.at(0).end(), heading) - rows.at(0).begin();
    return rows.at(row).at(static_cast<std::size_t>(column));
}

// At 10.05 V the 1k/1k divider's parts dissipate a little more than 0.0255 W each: the
// exported figure as a limit keeps the row, the figure cut to four decimals drops it, and
// a limit below any power drops every row rather than being read as 0, no limit.
TEST_F(CliRun, PowerLimitsAreReadAtFullPrecision)
{
    const std::string list = ListFile("two-powers.reslist", "begin\n1000,1\n10000,1\nend\n");
    const auto run = [&list](std::string_view maxPower) {
        return Run({"divider", "--list", list, "--vin", "10.05", "--max-power", maxPower}).Out;
    };
    const std::string power =
        CsvField(Run({"divider", "--list", list, "--vin", "10.05", "--format", "csv"}).Out, 1, "p1_w");
    // The power is about 0.02525 × 1.005² = 0.025506 W. There must be more than six characters, or
    // cutting the text to 0.0255 further down would lose nothing and the comparison would prove
    // nothing.
    ASSERT_TRUE(power.starts_with("0.0255") && power.size() > 6) << power;

    const std::string all = run("0");
    // Two line ends belong to the heading and two to the rows 1k/1k and 10k/10k. One row fewer
    // makes 3 below.
    EXPECT_EQ(std::count(all.begin(), all.end(), '\n'), 4) << all;
    EXPECT_EQ(run(power), all);
    const std::string cut = run(power.substr(0, 6));
    EXPECT_EQ(std::count(cut.begin(), cut.end(), '\n'), 3) << cut;
    EXPECT_EQ(run("0.00004"), "The following acceptable results were found:\n\n");
}

TEST_F(CliRun, SettingsFileGivesTheDesignChecks)
{
    // FormVersion has to be at least 1, or the stored values are passed over and the defaults come
    // back.
    const std::string settings = ListFile("checks.ini", "[Misc]\nFormVersion=1\nDividerInputVoltage_Value=10\n"
                                                        "DividerMaxPower_Value=0.01\nDividerTcr_Value=100\n"
                                                        "DividerTempMin_Value=-40\nDividerTempMax_Value=85\n"
                                                        "PsuMinDividerCurrent_Value=120\nValueVoltage_Value=3.3\n");
    const StoredInputs inputs = ReadSettingsInputs(settings);
    EXPECT_EQ(inputs.Divider.Checks.Volts, 10);
    EXPECT_EQ(inputs.Divider.Checks.MaxPowerW, 0.01);
    EXPECT_EQ(inputs.Divider.Checks.Drift.TcrPpm, 100);
    EXPECT_EQ(inputs.Divider.Checks.Drift.TempMin, -40);
    EXPECT_EQ(inputs.Divider.Checks.Drift.TempMax, 85);
    EXPECT_EQ(inputs.Psu.Checks.IdivMinUA, 120);
    EXPECT_EQ(inputs.Value.Checks.Volts, 3.3);
    // The file's 10 V input must widen the columns just as --vin does, though the command line
    // names no design check.
    std::vector<std::string_view> args = {"divider", "--settings", settings, "--format", "csv"};
    EXPECT_EQ(ParseCliOptions(args, inputs).Output.Columns, ColumnSet::Extended);
}

TEST_F(CliRun, EmptyListFileGivesEmptyTable)
{
    // A list with no entries is valid and gives an empty table, whereas a list that cannot be
    // opened is an error.
    const std::string list = ListFile("empty.reslist", "");
    const CliOutcome outcome = Run({"divider", "--list", list});
    EXPECT_EQ(outcome.Status, ExitRan);
    EXPECT_EQ(outcome.Out, "The following acceptable results were found:\n\n");
}

TEST_F(CliRun, SettingsFileGivesInputsAndListAndOptionsOverrideThem)
{
    // The file carries its own resistor list, one ItemN key per line. From 500 and 1000 the series
    // sum 1500 is reached in both orders, so two rows are expected.
    const std::string settings = ListFile("KTL_Zarvell.ini", "[Misc]\nFormVersion=1\nrceResValue_Value=1500\n"
                                                             "rceResValTol_Value=1\nrbRV_2RS_Checked=True\n"
                                                             "[Misc.mResistors_Lines]\nCount=3\nItem0=begin\n"
                                                             "Item1=500,0\nItem2=1000,0\n");
    std::vector<std::string_view> args = {"value", "--settings", settings};
    // Parsing and running are separate steps here, because Run never passes stored inputs to
    // ParseCliOptions and the parsed command is checked as well.
    const CliCommand command = ParseCliOptions(args, ReadSettingsInputs(settings));
    EXPECT_EQ(command.Inputs.Value.Value, 1500);
    EXPECT_EQ(command.Inputs.Value.Arrangement, ArrangementKind::R2S);
    std::ostringstream out, err;
    EXPECT_EQ(RunCli(command, {".", ","}, out, err), ExitRan);
    EXPECT_EQ(out.str(), "The following acceptable results were found:\n\n"
                         "Value = 1500.0000 (  0.00%,   0.00%)   R1 =       500.00 (0.0%)  R2 =     1,000.00 (0.0%)\n"
                         "Value = 1500.0000 (  0.00%,   0.00%)   R1 =     1,000.00 (0.0%)  R2 =       500.00 (0.0%)\n");

    const std::string list = ListFile("thousand.reslist", "begin\n1000,0\n");
    // Options given on the command line win over the file: 1000 + 1000 = 2000 comes from the new
    // list and value. The arrangement and the 1 % tolerance are not given again and still come
    // from the settings.
    args.insert(args.end(), {"--value", "2000", "--list", list});
    const CliCommand overridden = ParseCliOptions(args, ReadSettingsInputs(settings));
    EXPECT_EQ(overridden.Inputs.Value.Value, 2000);
    EXPECT_EQ(overridden.Inputs.Value.TolPercent, 1);
    std::ostringstream out2;
    EXPECT_EQ(RunCli(overridden, {".", ","}, out2, err), ExitRan);
    EXPECT_EQ(out2.str(), "The following acceptable results were found:\n\n"
                          "Value = 2000.0000 (  0.00%,   0.00%)   R1 =     1,000.00 (0.0%)  R2 =     1,000.00 (0.0%)\n");
}

TEST_F(CliRun, SettingsOlderThanFirstVersionGiveNothing)
{
    const std::string settings = ListFile("old.ini", "[Misc]\nFormVersion=0\nrceResValue_Value=1500\n");
    // 0.5 is the default, so the stored 1500 was not taken over. A settings file that does not
    // exist throws instead of giving defaults.
    EXPECT_EQ(ReadSettingsInputs(settings).Value.Value, 0.5);
    EXPECT_THROW((void)ReadSettingsInputs(ListFile("none", "") + ".missing"), ZarvellError);
}

// The installed program itself: exit statuses and the split between stdout and stderr.
class CliBinary : public ::testing::Test {
protected:
    // Takes the arguments as one command line. The running test's name goes into the path, so
    // tests of this fixture do not share one.
    static CliOutcome Run(const std::string& args)
    {
        const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        return testing::RunCliBinary(args, (std::filesystem::path(::testing::TempDir()) / name).string());
    }
};

TEST_F(CliBinary, UsageErrorExitsTwoWithOneLineAndWhereToLook)
{
    // Statuses are plain numbers in these tests: a constant changed in the program would still
    // fail them, and the number is what a script sees.
    const CliOutcome outcome = Run("divider --ratio half");
    EXPECT_EQ(outcome.Status, 2);
    EXPECT_EQ(outcome.Out, "");
    EXPECT_EQ(outcome.Err, "zarvell-cli: 'half' is not a number for --ratio\nTry 'zarvell-cli --help'.\n");
}

TEST_F(CliBinary, SeriesProblemIsAUsageError)
{
    // 1M and 10R are both well formed. It is their order that is refused, and that counts as wrong
    // usage with status 2, not as a failed run.
    const CliOutcome outcome = Run("series E96 --from 1M --to 10R");
    EXPECT_EQ(outcome.Status, 2);
    EXPECT_EQ(outcome.Out, "");
    EXPECT_EQ(outcome.Err, "zarvell-cli: the range starts above its end: 1M is above 10R\nTry 'zarvell-cli --help'.\n");
}

TEST_F(CliBinary, SeriesBlockGoesToStdout)
{
    // The series name is accepted in lower case and written back in upper case. Both ends of the
    // range belong to the block.
    const CliOutcome outcome = Run("series e3 --from 10R --to 100R --tol 20");
    EXPECT_EQ(outcome.Status, 0);
    EXPECT_EQ(outcome.Out, "begin \"E3 20% 10R-100R\"\n10,20\n22,20\n47,20\n100,20\nend\n");
}

TEST_F(CliBinary, NoCommandIsAUsageError)
{
    const CliOutcome outcome = Run("");
    EXPECT_EQ(outcome.Status, 2);
    EXPECT_EQ(outcome.Err, "zarvell-cli: no command given\nTry 'zarvell-cli --help'.\n");
}

TEST_F(CliBinary, HelpGoesToStdoutAndExitsZero)
{
    // --help wins over the bad ratio, which without it ends in status 2.
    const CliOutcome outcome = Run("divider --ratio half --help");
    EXPECT_EQ(outcome.Status, 0);
    EXPECT_EQ(outcome.Out, CliUsage());
    EXPECT_EQ(outcome.Err, "");
}

TEST_F(CliBinary, VersionNamesTheProgramAndTheProjectVersion)
{
    const CliOutcome outcome = Run("--version");
    EXPECT_EQ(outcome.Status, 0);
    EXPECT_EQ(outcome.Out, "zarvell-cli " + std::string(ZarvellVersion) + "\n");
    // Comparing with the constant alone would accept any text in it. The pattern must match the
    // whole output and demands three numbers.
    EXPECT_TRUE(std::regex_match(outcome.Out, std::regex("zarvell-cli [0-9]+\\.[0-9]+\\.[0-9]+\n"))) << outcome.Out;
    EXPECT_EQ(outcome.Err, "");
}

TEST_F(CliBinary, ErrorExitsOneAfterResults)
{
    // Equal limits pass the check for a minimum above the maximum, so the failure comes from the
    // arithmetic and gives status 1.
    const CliOutcome outcome = Run("psu --vout-max 0 --vout-min 0");
    EXPECT_EQ(outcome.Status, 1);
    EXPECT_EQ(outcome.Err, "Invalid floating point operation.\n");
}

TEST_F(CliBinary, UnreadableSettingsFileExitsOne)
{
    // No program name and no hint at --help here: those go with usage errors, and this command
    // line is well formed.
    const CliOutcome outcome = Run("divider --settings /nonexistent/KTL_Zarvell.ini");
    EXPECT_EQ(outcome.Status, 1);
    EXPECT_EQ(outcome.Err, "Cannot open file /nonexistent/KTL_Zarvell.ini.\n");
}

TEST_F(CliBinary, CLocalePrintsPointAndComma)
{
    // Here the program chooses the separators itself, where CliRun hands them to RunCli.
    const CliOutcome outcome = Run("considered");
    EXPECT_EQ(outcome.Status, 0);
    EXPECT_NE(outcome.Out.find("Imp = 1,000,000.00 (1.00%)\n"), std::string::npos);
}

}  // namespace
}  // namespace zarvell
