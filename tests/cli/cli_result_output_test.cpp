/*
 * Runs zarvell-cli's value command, and once psu, inside the test process and checks what reaches
 * standard output, standard error and the exit status. The fixture writes a small list file before
 * each test; Run puts a test's options behind a fixed base, parses them and hands them to RunCli
 * with string streams. SplitLines then cuts the output into rows and the rows into cells. Many
 * expectations are not written out but derived from a second run, so CSV, JSON, ranked and
 * filtered output are held against the plain search.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli_options.h"
#include "cli/cli_run.h"
#include "support/cli_outcome.h"

namespace zarvell {
namespace {

using testing::CliOutcome;

// In text output this opens standard output, where it takes two lines, the sentence and a blank
// one. With CSV it goes to standard error, which leaves only rows on standard output.
const std::string Heading = "The following acceptable results were found:\n\n";

// Cuts text at each end marker; also used with a comma to split a row into cells. A marker at the
// very end adds no empty piece, so "a,b," gives two pieces, while an empty piece in the middle is
// kept. end must not be empty, or begin would stop advancing and the loop would not finish.
std::vector<std::string> SplitLines(const std::string& text, std::string_view end)
{
    std::vector<std::string> lines;
    for (std::size_t begin = 0; begin < text.size();) {
        const std::size_t stop = text.find(end, begin);
        // For a last piece without a marker, stop is npos; the length is then far too large and
        // substr cuts it at the end of the text.
        lines.push_back(text.substr(begin, stop - begin));
        begin = stop == std::string::npos ? text.size() : stop + end.size();
    }
    return lines;
}

// zarvell-cli's ranked and machine-readable output over one small stock.
class CliResultOutput : public ::testing::Test {
protected:
    // GoogleTest calls this before each test of the fixture, so a test may overwrite the list with
    // counts of its own without changing what the next one reads.
    void SetUp() override
    {
        ListPath = (std::filesystem::path(::testing::TempDir()) / "ranked.reslist").string();
        // The unnamed stream is destroyed at the end of the statement, which flushes and closes
        // the file before a run opens it. Binary mode keeps the line ends as written on Windows
        // too.
        std::ofstream(ListPath, std::ios::binary) << "begin\n1000,5\n1200,1\n2200,1\n3300,2\n4700,1\nend\n";
    }

    CliOutcome Run(std::vector<std::string_view> extra) const
    {
        std::vector<std::string_view> args{"value", "--list", ListPath, "--value", "2000", "--tol", "30",
                                           "--arrangement", "2RS"};
        // The extra words go last, and the last of a repeated option counts, so Run({"--value",
        // "2200"}) searches for 2200 and not for the 2000 of the base.
        args.insert(args.end(), extra.begin(), extra.end());
        std::ostringstream out, err;
        // The two marks are the decimal point and the thousands separator of the text lines, as in
        // 1,000.00. CSV writes the same value as 1000, so a comma there only separates cells.
        const int status = RunCli(ParseCliOptions(args), {".", ","}, out, err);
        return {status, out.str(), err.str()};
    }

    std::string ListPath;
};

TEST_F(CliResultOutput, CsvHasAHeaderAndOneRowPerTextLine)
{
    const CliOutcome text = Run({});
    const CliOutcome csv = Run({"--format", "csv"});
    EXPECT_EQ(csv.Status, ExitRan);
    const std::vector<std::string> rows = SplitLines(csv.Out, "\r\n");
    // Two lines are taken off for the heading and the blank line after it; CSV has one header row
    // instead, hence the + 1 below.
    const std::size_t resultLines = SplitLines(text.Out, "\n").size() - 2;
    ASSERT_GT(resultLines, 3u);
    ASSERT_EQ(rows.size(), resultLines + 1);
    EXPECT_TRUE(rows[0].starts_with("arrangement,r1_ohm,r1_tol_pct,r2_ohm,"));
    // 1000 and 1000 in series make 2000; at 5 % each the sum runs from 1900 to 2100, which is -5 %
    // to 5 % of the target. The cells of the third resistor stay empty.
    EXPECT_EQ(rows[1], "2R S,1000,5,1000,5,,,2000,2000,1900,2100,0,-5,5,5,1,1");
    EXPECT_EQ(csv.Err, Heading);
}

TEST_F(CliResultOutput, JsonParsesWithOneObjectPerResult)
{
    const CliOutcome text = Run({});
    const CliOutcome json = Run({"--format=json"});
    const nlohmann::json parsed = nlohmann::json::parse(json.Out);
    ASSERT_TRUE(parsed.is_array());
    EXPECT_EQ(parsed.size(), SplitLines(text.Out, "\n").size() - 2);
    EXPECT_EQ(parsed[0]["r1_ohm"], 1000.0);
    // A resistor the arrangement does not have is null in JSON, where CSV leaves the cell empty.
    EXPECT_TRUE(parsed[0]["r3_ohm"].is_null());
}

TEST_F(CliResultOutput, BestFirstRanksTheLinesOfTheSameSearch)
{
    const CliOutcome text = Run({"--value", "2200"});
    const CliOutcome ranked = Run({"--value", "2200", "--sort", "best"});
    ASSERT_TRUE(ranked.Out.starts_with(Heading));
    // The heading is cut off first: the lines are sorted below, and it would be mixed in among the
    // results.
    std::vector<std::string> plain = SplitLines(text.Out.substr(Heading.size()), "\n");
    std::vector<std::string> best = SplitLines(ranked.Out.substr(Heading.size()), "\n");
    // 1000 at 5 % and 1200 at 1 % in series stay within 2.82 % of 2200, nearer than any other
    // pair; the first pair found, 1000 and 1000 at 5 %, is 13.6 % off at worst.
    EXPECT_EQ(best[0], "Value = 2200.0000 ( -2.82%,   2.82%)   R1 =     1,000.00 (5.0%)  R2 =     1,200.00 (1.0%)");
    // Both orders of the pair have the same error, so they keep the order in which the search
    // found them.
    EXPECT_EQ(best[1], "Value = 2200.0000 ( -2.82%,   2.82%)   R1 =     1,200.00 (1.0%)  R2 =     1,000.00 (5.0%)");
    // The extremes are 950 + 1188 = 2138 and 1050 + 1212 = 2262, each 62 away from 2200, or 2.82
    // %. In search order this pair comes second, right after 1000 with 1000.
    EXPECT_EQ(plain[1], best[0]);
    // Once both are sorted, equality shows that ranking only moved lines: none was lost, added or
    // altered.
    std::ranges::sort(plain);
    std::ranges::sort(best);
    EXPECT_EQ(best, plain);
}

TEST_F(CliResultOutput, BestNKeepsTheFirstNOfTheRanking)
{
    const std::vector<std::string> all = SplitLines(Run({"--sort", "best", "--format", "csv"}).Out, "\r\n");
    const std::vector<std::string> three = SplitLines(Run({"--best", "3", "--format", "csv"}).Out, "\r\n");
    // The header and three results. The run has no --sort, so matching the ranked output also
    // shows that --best ranks by itself.
    ASSERT_EQ(three.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(all.begin(), all.begin() + 4), three);
}

// 1200 and 800 at 0.99995 % make 2000 within 0.99995 %, 0.00005 % nearer than 1000 and
// 1000 at 1 %; the table shows both as 1.000 %, so the pair of one value goes first.
TEST(CliBestFirst, ErrorsTheTableShowsAlikeGoToFewerDistinctValues)
{
    // The file has a name of its own, so the fixture's list is left alone.
    const std::string list = (std::filesystem::path(::testing::TempDir()) / "near_tie.reslist").string();
    std::ofstream(list, std::ios::binary) << "begin\n800,0.99995\n1000,1\n1200,0.99995\nend\n";
    const std::vector<std::string_view> args{"value", "--list", list, "--value", "2000", "--tol", "2",
                                             "--arrangement", "2RS", "--best", "3", "--format", "csv"};
    std::ostringstream out, err;
    ASSERT_EQ(RunCli(ParseCliOptions(args), {".", ","}, out, err), ExitRan) << err.str();
    const std::vector<std::string> rows = SplitLines(out.str(), "\r\n");
    ASSERT_EQ(rows.size(), 4u);
    // In list order 800 with 1200 is found before 1000 with 1000, so the first row cannot be owed
    // to the search order; the two rows after it differ only in which part comes first.
    EXPECT_TRUE(rows[1].starts_with("2R S,1000,1,1000,1,")) << rows[1];
    EXPECT_TRUE(rows[2].starts_with("2R S,800,0.99995,1200,0.99995,")) << rows[2];
    EXPECT_TRUE(rows[3].starts_with("2R S,1200,0.99995,800,0.99995,")) << rows[3];
}

TEST_F(CliResultOutput, UniqueKeepsTheFirstOrderingOfEachPair)
{
    const std::vector<std::string> all = SplitLines(Run({"--format", "csv"}).Out, "\r\n");
    const std::vector<std::string> unique = SplitLines(Run({"--unique", "--format", "csv"}).Out, "\r\n");
    // A series pair of different parts is found twice, a pair of the same part once.
    std::size_t same = 0;
    // Starts at 1 to skip the header. Cells 1 and 2 are the value and tolerance of R1, cells 3 and
    // 4 those of R2; both must match for the same part used twice.
    for (std::size_t n = 1; n < all.size(); ++n) {
        const std::vector<std::string> cells = SplitLines(all[n], ",");
        same += cells[1] == cells[3] && cells[2] == cells[4] ? 1 : 0;
    }
    // Worked through for 2000 within 30 %: the search lists four rows, two of them with the same
    // part twice, so 2 + (4 - 2) / 2 = 3 rows remain.
    EXPECT_EQ(unique.size() - 1, same + (all.size() - 1 - same) / 2);
    EXPECT_EQ(unique[1], all[1]);
}

// The board holds 1000 (any tolerance) and 1200 at 1 %: with --sort reuse the results
// built from them alone go first, each group of as many new values best first.
TEST_F(CliResultOutput, ReuseRanksTheFewestNewValuesFirstThenTheBest)
{
    const std::vector<std::string> best = SplitLines(Run({"--sort", "best", "--format", "csv"}).Out, "\r\n");
    const std::vector<std::string> reuse =
        SplitLines(Run({"--board", "1k, 1k2/1%", "--sort", "reuse", "--format", "csv"}).Out, "\r\n");
    ASSERT_EQ(reuse.size(), best.size());
    EXPECT_EQ(reuse[0], best[0] + ",new_values");
    std::vector<std::string> regrouped;
    // Collects the rows by their count of new values without changing the order inside a group.
    // The result equals the original order only if the counts do not fall on the way down. Two
    // resistors add at most two values, and the size check below catches a row with some other
    // count.
    for (const char* count : {"0", "1", "2"})
        for (std::size_t n = 1; n < reuse.size(); ++n)
            if (reuse[n].ends_with(std::string(",") + count))
                regrouped.push_back(reuse[n].substr(0, reuse[n].rfind(',')));
    ASSERT_EQ(regrouped.size(), reuse.size() - 1);
    std::vector<std::string> bestRows(best.begin() + 1, best.end());
    std::vector<std::string> reuseRows;
    for (std::size_t n = 1; n < reuse.size(); ++n)
        reuseRows.push_back(reuse[n].substr(0, reuse[n].rfind(',')));
    EXPECT_EQ(reuseRows, regrouped) << "fewest new values first";
    // Sorting comes after the order has been checked; from here on only the set of rows is
    // compared with that of the plain ranking.
    std::ranges::sort(bestRows);
    std::ranges::sort(regrouped);
    EXPECT_EQ(regrouped, bestRows);
    EXPECT_TRUE(reuse[1].starts_with("2R S,1000,5,1000,5,")) << reuse[1];
    EXPECT_TRUE(reuse[1].ends_with(",0")) << reuse[1];
}

// The yield, of either distribution, adds its column last and changes no line; a minimum
// yield lists more, ranked by yield first.
TEST_F(CliResultOutput, YieldAddsItsColumnAndAMinimumYieldListsMoreRankedByYield)
{
    // --yield may stand alone, without naming a distribution. The text lines do not show the
    // yield, so they stay the same.
    EXPECT_EQ(Run({"--yield"}).Out, Run({}).Out);
    const std::vector<std::string> plain = SplitLines(Run({"--format", "csv", "--tol", "12"}).Out, "\r\n");
    const std::vector<std::string> normal =
        SplitLines(Run({"--format", "csv", "--tol", "12", "--yield", "normal"}).Out, "\r\n");
    const std::vector<std::string> uniform =
        SplitLines(Run({"--format", "csv", "--tol", "12", "--yield", "uniform"}).Out, "\r\n");
    ASSERT_EQ(normal.size(), plain.size());
    ASSERT_EQ(uniform.size(), plain.size());
    EXPECT_EQ(normal[0], plain[0] + ",yield_pct");
    EXPECT_EQ(uniform[0], normal[0]);
    for (std::size_t n = 1; n < plain.size(); ++n)
        EXPECT_TRUE(normal[n].starts_with(plain[n] + ",")) << normal[n];

    // 1000 at 5 % with 1200 at 1 % shows the difference: its nominal 2200 is 10 % above 2000 and
    // within the 12 %, but its highest value, 2262, is 13.1 % above. The worst case rejects it,
    // while a minimum yield can let it in.
    const std::vector<std::string> accepted =
        SplitLines(Run({"--format", "csv", "--tol", "12", "--accept-yield", "60", "--sort", "best"}).Out, "\r\n");
    ASSERT_GT(accepted.size(), plain.size());
    // Starts at the highest possible yield, so the first row passes and each later row may only
    // equal or undercut the one before.
    double previous = 100.0;
    for (std::size_t n = 1; n < accepted.size(); ++n) {
        const double yield = std::stod(accepted[n].substr(accepted[n].rfind(',') + 1));
        EXPECT_GE(yield, 60.0);
        EXPECT_LE(yield, previous) << accepted[n];
        previous = yield;
    }
    EXPECT_LT(previous, 100.0) << "some combination whose worst case fails is listed";
}

// --max-new 0 keeps the lines of the results built from the board's values alone, in
// search order; a list file names the same board as the values typed.
TEST_F(CliResultOutput, MaxNewKeepsTheResultsThatAddNoMoreValues)
{
    const std::vector<std::string> all = SplitLines(Run({}).Out, "\n");
    std::vector<std::string> fromBoard;
    // Picks the expected lines by the resistor values as the text prints them, with a thousands
    // separator. The heading and the blank line pass this filter and stay on both sides of the
    // comparison.
    for (const std::string& line : all)
        if (line.find("2,200") == std::string::npos && line.find("3,300") == std::string::npos &&
            line.find("4,700") == std::string::npos)
            fromBoard.push_back(line);
    const std::string board = (std::filesystem::path(::testing::TempDir()) / "board.reslist").string();
    std::ofstream(board, std::ios::binary) << "begin\n1000,5\n1200,1\nend\n";
    EXPECT_EQ(SplitLines(Run({"--board", "1k/5%,1k2/1%", "--max-new", "0"}).Out, "\n"), fromBoard);
    EXPECT_EQ(SplitLines(Run({"--board", board, "--max-new", "0"}).Out, "\n"), fromBoard);
    // Two of the lines are the heading and the blank one, so more than three means at least two
    // results were compared.
    EXPECT_GT(fromBoard.size(), 3U);
}

// The stock the list counts: 1000 ohm 10 times, 1200 ohm 3 times, 3300 ohm once, 4700 ohm
// none left; 2200 ohm is not counted. Each result's builds are the fewest any part allows, a
// part used twice needing two a board; --boards keeps those the stock builds often enough.
TEST_F(CliResultOutput, BoardsKeepsTheResultsTheStockBuildsOftenEnough)
{
    // A range this wide also lets in pairs with 3300 and 4700, the parts of which one and none are
    // left.
    const std::vector<std::string_view> wide{"--value", "3000", "--tol", "90"};
    const auto runWide = [&](std::vector<std::string_view> more) {
        more.insert(more.begin(), wide.begin(), wide.end());
        return Run(more);
    };
    // Has to run before the list is rewritten with counts, as it supplies the text to compare
    // with.
    const CliOutcome plainText = runWide({});
    std::ofstream(ListPath, std::ios::binary)
        << "begin\n1000,5,qty=10\n1200,1,qty=3\n2200,1\n3300,2,qty=1,drawer 4\n4700,1,qty=0\nend\n";
    EXPECT_EQ(runWide({}).Out, plainText.Out) << "counts change no line";
    const std::vector<std::string> rows = SplitLines(runWide({"--format", "csv"}).Out, "\r\n");
    ASSERT_GT(rows.size(), 10U);
    EXPECT_TRUE(rows[0].ends_with(",search_order,builds_possible")) << rows[0];
    // The keys are spelled as the CSV cells spell the values. 2200 is left out because the list
    // gives it no count.
    const std::map<std::string, int> inStock{{"1000", 10}, {"1200", 3}, {"3300", 1}, {"4700", 0}};
    std::size_t buildsFour = 0;
    for (std::size_t n = 1; n < rows.size(); ++n) {
        const std::vector<std::string> cells = SplitLines(rows[n], ",");
        const bool twice = cells[1] == cells[3];
        // Stays empty when neither part is counted, which means no limit and an empty cell.
        // Otherwise the smaller figure wins: 1000 with 1200 gives min(10, 3) = 3, 1000 twice gives
        // 10 / 2 = 5, and 1200 twice gives 3 / 2 = 1, rounded down.
        std::optional<int> builds;
        for (const std::string& value : {cells[1], cells[3]})
            if (inStock.contains(value))
                builds =
                    std::min(builds.value_or(inStock.at(value) / (twice ? 2 : 1)), inStock.at(value) / (twice ? 2 : 1));
        EXPECT_TRUE(rows[n].ends_with("," + (builds ? std::to_string(*builds) : ""))) << rows[n];
        // A result without a limit counts as one that can be built often enough.
        buildsFour += !builds || *builds >= 4 ? 1 : 0;
    }
    const CliOutcome four = runWide({"--boards", "4", "--format", "csv"});
    EXPECT_EQ(SplitLines(four.Out, "\r\n").size(), buildsFour + 1);
    const std::vector<std::string> fourLines = SplitLines(runWide({"--boards", "4"}).Out, "\n");
    EXPECT_EQ(fourLines.size(), buildsFour + 2);
    EXPECT_LT(buildsFour, rows.size() - 1) << "some result is left out";
    // 2200 twice is the eleventh result: of the pairs before it, 1000 with 4700 and 1200 with 4700
    // go beyond 90 % and are not numbered. The closing comma is the empty cell for builds.
    EXPECT_NE(std::find(rows.begin(), rows.end(),
                        "2R S,2200,1,2200,1,,,3000,4400,4356,4444,46.666666666666664,45.2,"
                        "48.13333333333333,48.13333333333333,1,11,"),
              rows.end())
        << "a result of parts not counted has no limit";
    EXPECT_EQ(four.Err, Heading);
}

TEST_F(CliResultOutput, BoardsOverAListWithoutCountsKeepsEveryResultAndSaysSo)
{
    const CliOutcome boards = Run({"--boards", "500", "--format", "csv"});
    EXPECT_EQ(boards.Out, Run({"--format", "csv"}).Out);
    // The notice goes to standard error ahead of the heading, so the CSV stays the same as without
    // --boards.
    EXPECT_EQ(boards.Err, "The list counts no part (no qty=N after a value and its tolerance), so --boards 500 keeps "
                          "every result.\n" +
                              Heading);
}

// A count that does not read stops a search that would write the counts before it writes
// anything; the text lines, which carry no count, are written as ever.
TEST_F(CliResultOutput, ACountThatDoesNotReadStopsTheCsvBeforeItsHeader)
{
    std::ofstream(ListPath, std::ios::binary) << "begin\n1000,5,qty=many\n1200,1\nend\n";
    const CliOutcome csv = Run({"--format", "csv"});
    EXPECT_EQ(csv.Status, ExitError);
    EXPECT_EQ(csv.Out, "");
    // The limit named is 2 to the power of 53, up to which a double holds each whole number
    // exactly.
    EXPECT_TRUE(csv.Err.ends_with("'qty=many' is not a count in stock: write qty= and a whole number up to "
                                  "9007199254740992 (line 2 of the list).\n"))
        << csv.Err;
    EXPECT_EQ(Run({}).Status, ExitRan);
}

// A board from an assembler's bill of materials: the values in its Comment column, the
// resistors told by its Designator column; which columns were read and the rows of other
// parts go to standard error.
TEST_F(CliResultOutput, BoardFromABillOfMaterialsSaysWhichColumnsItRead)
{
    // The macro has to be a string literal set by the build; wrapping it in std::string makes the
    // + join text.
    const std::string bom = std::string(ZARVELL_STOCK_FIXTURES) + "/assembler_bom.csv";
    const CliOutcome outcome = Run({"--board", bom, "--format", "csv"});
    EXPECT_EQ(outcome.Status, ExitRan);
    // The order is fixed: the columns read, then one line for each row skipped with its row
    // number, then the totals, and the search's heading last.
    EXPECT_EQ(outcome.Err, bom +
                               ": values in Comment (the value inside the text); tolerances from the value or "
                               "description; no quantities; resistors told by Designator\n" +
                               bom + ":3: not a resistor (Designator 'C1,C2')\n" + bom +
                               ":6: not a resistor (Designator 'D1')\n4 values read, 2 skipped\n" + Heading);
    // Giving a board is enough to add the new_values column; neither --sort reuse nor --max-new is
    // needed.
    EXPECT_TRUE(SplitLines(outcome.Out, "\r\n")[0].ends_with(",new_values"));
}

TEST_F(CliResultOutput, DefaultOutputIsTheTextLinesByteForByte)
{
    EXPECT_EQ(Run({"--sort", "search", "--format", "text"}).Out, Run({}).Out);
}

TEST_F(CliResultOutput, CsvOfAFailedPsuCheckHasOnlyTheHeaderAndTheMessageGoesToStderr)
{
    std::ostringstream out, err;
    // The default maximum output voltage of psu is 5.1, so a minimum of 6 fails the check made
    // when the search starts.
    const std::vector<std::string_view> args{"psu", "--list", ListPath, "--vout-min", "6", "--format", "csv"};
    EXPECT_EQ(RunCli(ParseCliOptions(args), {".", ","}, out, err), ExitError);
    // By then the header has been written, so it is the one row. An unreadable count, by contrast,
    // stops the run before the header.
    EXPECT_EQ(SplitLines(out.str(), "\r\n").size(), 1u);
    EXPECT_EQ(err.str(), "Error - Min output voltage is higher than max\n");
}

}  // namespace
}  // namespace zarvell
