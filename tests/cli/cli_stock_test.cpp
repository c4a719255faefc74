/*
 * Runs the program's import-stock command on CSV files and checks the resistor list it writes to
 * stdout, the notes it writes to stderr and its exit status. The files are either stored fixtures
 * or small ones written to the temporary directory. RunImport starts the program, and ListEntries
 * loads the printed list with the library's own parser, so a list counts as good only if it can be
 * read back. Two tables of cases cover runs that give a list and runs that must give none.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "cli/cli_run.h"
#include "library/list_parser.h"
#include "support/cli_outcome.h"
#include "support/row_names.h"

namespace zarvell {
namespace {

using testing::CliOutcome;

// ZARVELL_STOCK_FIXTURES is a macro that must be defined when this is compiled, as a string
// holding the directory without a closing slash.
std::string Fixture(const std::string& name)
{
    return std::string(ZARVELL_STOCK_FIXTURES) + "/" + name;
}

// Binary mode keeps the bytes as given, and the unnamed stream is closed before the path is
// returned, so the program finds a complete file.
std::string TempFile(const std::string& name, const std::string& bytes)
{
    const std::filesystem::path path = std::filesystem::path(::testing::TempDir()) / name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
}

CliOutcome RunImport(const std::string& args, const std::string& stem)
{
    return testing::RunCliBinary("import-stock " + args, (std::filesystem::path(::testing::TempDir()) / stem).string());
}

// Counts what the parser keeps, which can be fewer than the parts the import reports: the cart
// below reads 4 parts and gives 3 entries.
int ListEntries(const std::string& listText)
{
    CandidateTable table;
    LoadResistorList(listText, table, ".");
    return table.ResistorCount();
}

TEST(CliImportStock, WritesTheListAndReportsEverySkippedRow)
{
    const std::string file = Fixture("inventory_export.csv");
    const CliOutcome outcome = RunImport(file, "inventory");
    EXPECT_EQ(outcome.Status, ExitRan);
    EXPECT_EQ(outcome.Err, file + ":4: not a resistor (Category 'Capacitors/Ceramic')\n" + file + ":6: no tolerance\n" +
                               file + ":8: no one resistance in 'RES SMD 1% 0603 value to be checked'\n" + file +
                               ":9: not a resistor (Category 'Crystals')\n"
                               "4 parts read, 4 skipped\n");
    EXPECT_NE(outcome.Out.find("begin \"inventory_export\"\n"), std::string::npos) << outcome.Out;
    EXPECT_EQ(ListEntries(outcome.Out), 4) << outcome.Out;
}

TEST(CliImportStock, ReadsAWindows1252FileAsSpreadsheetsSaveIt)
{
    // Semicolons separate the columns, which leaves the comma in 4,7k free to be the decimal sign:
    // 4700. The last literal is split because the e would be read as another hex digit. The two
    // Windows-1252 letters must come out as UTF-8.
    const std::string file = TempFile("cp1252.csv", "Value;Tol;Note\r\n4,7k;\xB1" "1 %;Gr\xFC\xDF" "e\r\n");
    const CliOutcome outcome = RunImport(file, "cp1252");
    EXPECT_EQ(outcome.Status, ExitRan) << outcome.Err;
    EXPECT_NE(outcome.Out.find("\n4700,1,Note: Gr\xC3\xBC\xC3\x9F" "e\n"), std::string::npos) << outcome.Out;
}

// A distributor's cart: headings ending in a colon, the values inside the descriptions,
// the ordered quantities kept as counts a search reads.
TEST(CliImportStock, ReadsACartAndKeepsItsQuantitiesAsCounts)
{
    const std::string file = Fixture("distributor_cart.csv");
    const CliOutcome outcome = RunImport(file, "cart");
    EXPECT_EQ(outcome.Status, ExitRan) << outcome.Err;
    EXPECT_TRUE(
        outcome.Err.ends_with(file + ":5: not a resistor (its Description names none)\n4 parts read, 1 skipped\n"))
        << outcome.Err;
    EXPECT_NE(outcome.Out.find("\n3300,1,qty=50,Mouser #: 71-CRCW06033K30FKEA | "), std::string::npos) << outcome.Out;
    // The heading already ends in a colon, and a second one must not be added when it is used as a
    // label.
    EXPECT_EQ(outcome.Out.find("::"), std::string::npos) << outcome.Out;
    EXPECT_EQ(ListEntries(outcome.Out), 3) << outcome.Out;
}

// Args follows import-stock on the command line, and Summary is the last line of stderr without
// its line end.
struct RunCase {
    std::string Name;
    std::string Args;
    int Entries;
    std::string Summary;
};

class CliImportStockRuns : public ::testing::TestWithParam<RunCase> {};

TEST_P(CliImportStockRuns, GiveAListThatReadsBack)
{
    const RunCase& c = GetParam();
    const CliOutcome outcome = RunImport(c.Args, testing::RowName(c.Name));
    EXPECT_EQ(outcome.Status, ExitRan) << outcome.Err;
    EXPECT_TRUE(outcome.Err.ends_with(c.Summary + "\n")) << outcome.Err;
    EXPECT_EQ(ListEntries(outcome.Out), c.Entries) << outcome.Out;
}

// The minimum quantity moves one of the same six rows from read to skipped, so 4 and 2 become 3
// and 3. Options are accepted as --name=value or --name value, on either side of the file. The
// inner quotes keep a heading with a space as one argument.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, CliImportStockRuns,
    ::testing::ValuesIn(std::vector<RunCase>{
        {"AssemblerList", Fixture("assembler_basic_parts.csv"), 3, "4 parts read, 2 skipped"},
        {"GroupedWithAMinimum", Fixture("assembler_basic_parts.csv") + " --group-col Package --min-qty 1000", 2,
         "3 parts read, 3 skipped"},
        {"OptionsBeforeTheFile", "--min-qty=10 --qty-col Qty --group-col=Drawer " + Fixture("drawer_semicolon.csv"), 4,
         "4 parts read, 3 skipped"},
        {"NamedValueAndToleranceColumns",
         "--value-col value --tol-col 'Tolerance (fraction)' " + Fixture("quoted_fields.csv"), 4,
         "4 parts read, 1 skipped"},
    }),
    testing::ByRowName{});

// Only the end of stderr is compared, so a row can leave out the path or notes that come before
// it.
struct FailureCase {
    std::string Name;
    std::string Args;
    int Status;
    std::string ErrEnd;
};

class CliImportStockFailures : public ::testing::TestWithParam<FailureCase> {};

TEST_P(CliImportStockFailures, WriteNoList)
{
    const FailureCase& c = GetParam();
    const CliOutcome outcome = RunImport(c.Args, testing::RowName(c.Name));
    EXPECT_EQ(outcome.Status, c.Status);
    EXPECT_EQ(outcome.Out, "");
    EXPECT_TRUE(outcome.Err.ends_with(c.ErrEnd)) << outcome.Err;
}

// gtest builds these rows before the first test starts, so the TempFile calls write their files
// even when a filter leaves the tests out. The binary row passes a length of 7 because its NUL
// bytes would otherwise end the string early. A usage error is found before a.csv is opened, so
// that file need not exist.
INSTANTIATE_TEST_SUITE_P(
    Inputs, CliImportStockFailures,
    ::testing::ValuesIn(std::vector<FailureCase>{
        {"MissingFile", "/nonexistent/stock.csv", ExitError, "Cannot open file /nonexistent/stock.csv.\n"},
        {"BinaryFile", TempFile("binary.csv", std::string("PK\x03\x04\0\0\0", 7)), ExitError,
         "binary.csv: This is not a CSV text: it holds NUL bytes.\n"},
        {"NoValueColumn", TempFile("parts.csv", "Part,Qty\nR1,5\n"), ExitError,
         "(the columns are Part, Qty); name the one that holds them.\n"},
        {"NamedColumnMissing", Fixture("quoted_fields.csv") + " --group-col Drawer", ExitError,
         "No column is named 'Drawer' (the columns are Value, Tolerance (fraction), Package, Notes, Stock)\n"},
        {"MinimumWithoutQuantities", TempFile("noqty.csv", "Value,Tol\n1k,1\n") + " --min-qty 5", ExitError,
         "name the one that holds them.\n"},
        {"NoResistorAtAll", TempFile("caps.csv", "Value,Tol\n100nF,10\n"), ExitError,
         "caps.csv:2: '100nF' is not a resistance\n0 parts read, 1 skipped\n" + ::testing::TempDir() +
             "caps.csv: no row gives a resistor, so no list is written.\n"},
        {"NoFile", "--min-qty 5", ExitUsage, "import-stock needs the CSV file to read\nTry 'zarvell-cli --help'.\n"},
        {"TwoFiles", "a.csv b.csv", ExitUsage,
         "import-stock takes one file, not both 'a.csv' and 'b.csv'\n"
         "Try 'zarvell-cli --help'.\n"},
        {"NegativeMinimum", "a.csv --min-qty -1", ExitUsage,
         "--min-qty takes a number from 0 up, not '-1'\n"
         "Try 'zarvell-cli --help'.\n"},
        {"OptionOfAnotherCommand", "a.csv --ratio 0.5", ExitUsage,
         "unknown option '--ratio'\n"
         "Try 'zarvell-cli --help'.\n"},
    }),
    testing::ByRowName{});

}  // namespace
}  // namespace zarvell
