/*
 * Checks the import of a stock kept as CSV into a resistor list. ImportStock finds or is told the
 * columns, turns rows into value lines, and reports the rows it skipped with their line and a
 * reason. Fixture files go the whole way: decoded, imported, then loaded through LoadResistorList
 * and compared part by part. Small inline texts pin the skip reasons, the exact lines written and
 * the counts that StockCounts reads back. Problems with the file as a whole raise ZarvellError,
 * while a problem in one row costs just that row.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "library/file_io.h"
#include "library/list_parser.h"
#include "library/list_text.h"
#include "library/stock_counts.h"
#include "library/stock_import.h"
#include "library/stock_part.h"
#include "library/zarvell_error.h"
#include "support/row_names.h"

namespace zarvell {
namespace {

// Reads a file from the fixture folder that the build passes in as a macro. A missing file is
// recorded as a failure and the test goes on with empty text, since a function that returns a
// value cannot use ASSERT.
std::string FixtureText(const std::string& name)
{
    const auto bytes = ReadWholeFile(std::string(ZARVELL_STOCK_FIXTURES) + "/" + name);
    EXPECT_TRUE(bytes.has_value()) << name;
    return DecodeText(bytes.value_or(""));
}

// A part as the list reads it back: its range's name, its value and its tolerance in %.
struct ListedPart {
    std::string Range;
    double Ohms;
    double TolPercent;
};

struct FixtureCase {
    std::string Name;
    std::string File;
    StockColumnNames Columns;
    // Without a value no row is turned away for its quantity.
    std::optional<double> MinQty;
    std::string DecimalSeparator;
    // The distinct parts in the order the list holds them.
    std::vector<ListedPart> Parts;
    // Lists empty ranges too, so it can name more ranges than the parts use.
    std::vector<std::string> Ranges;
    // Counts rows, not distinct parts. It is larger than the size of Parts where a file holds the
    // same part twice, as with 4 rows and 3 parts in the assembler's list.
    std::size_t PartsRead;
    // Line numbers in the file, counted from 1 with the header included.
    std::vector<std::size_t> SkippedLines;
};

std::vector<FixtureCase> FixtureCases()
{
    // Names no column, which leaves the import to find them by their headings.
    const StockColumnNames found;
    return {
        {"InventoryExportValuesInDescriptions",
         "inventory_export.csv",
         found,
         std::nullopt,
         ".",
         {{"Stock", 10000, 1}, {"Stock", 4700, 1}, {"Stock", 470, 5}, {"Stock", 2200000, 5}},
         {"Stock"},
         4,
         {4, 6, 8, 9}},
        {"InventoryExportGroupedByCategory",
         "inventory_export.csv",
         {.Group = "category"},
         std::nullopt,
         ".",
         {{"Resistors/SMD", 10000, 1},
          {"Resistors/SMD", 4700, 1},
          {"Resistors/SMD", 470, 5},
          {"Resistors/Through hole", 2200000, 5}},
         {"Resistors/SMD", "Resistors/Through hole"},
         4,
         {4, 6, 8, 9}},
        {"InventoryExportAboveAMinimumQuantity",
         "inventory_export.csv",
         found,
         100.0,
         ".",
         {{"Stock", 10000, 1}, {"Stock", 4700, 1}},
         {"Stock"},
         2,
         {4, 5, 6, 7, 8, 9}},
        {"AssemblerListSkipsOtherCategories",
         "assembler_basic_parts.csv",
         found,
         std::nullopt,
         ".",
         {{"Stock", 10000, 1}, {"Stock", 4700, 1}, {"Stock", 100, 1}},
         {"Stock"},
         4,
         {4, 5}},
        {"AssemblerListGroupedByPackage",
         "assembler_basic_parts.csv",
         {.Group = "Package"},
         1000.0,
         ".",
         {{"0603", 10000, 1}, {"0603", 4700, 1}},
         {"0603", "0402"},
         3,
         {4, 5, 6}},
        {"SemicolonsCommaDecimalsAndByteOrderMark",
         "drawer_semicolon.csv",
         found,
         std::nullopt,
         ".",
         {{"Stock", 4700, 1}, {"Stock", 2200000, 5}, {"Stock", 0.1, 1}, {"Stock", 10000, 0.5}, {"Stock", 470, 5}},
         {"Stock"},
         5,
         {7, 8}},
        {"DrawersAsRangesWithAnEmptyDrawer",
         "drawer_semicolon.csv",
         {.Group = "Drawer"},
         10.0,
         ".",
         {{"A1", 4700, 1}, {"A1", 10000, 0.5}, {"B2", 2200000, 5}, {"(no Drawer)", 470, 5}},
         {"A1", "B2", "(no Drawer)"},
         4,
         {4, 7, 8}},
        {"ListForACommaDecimalSeparator",
         "drawer_semicolon.csv",
         found,
         std::nullopt,
         ",",
         {{"Stock", 4700, 1}, {"Stock", 2200000, 5}, {"Stock", 0.1, 1}, {"Stock", 10000, 0.5}, {"Stock", 470, 5}},
         {"Stock"},
         5,
         {7, 8}},
        {"QuotedFieldsAndAFractionColumn",
         "quoted_fields.csv",
         found,
         std::nullopt,
         ".",
         {{"Stock", 4700, 1}, {"Stock", 100, 5}, {"Stock", 1000000, 0.1}, {"Stock", 22000, 5}},
         {"Stock"},
         4,
         {7}},
        {"DistributorCartWithColonsAfterItsHeadings",
         "distributor_cart.csv",
         found,
         std::nullopt,
         ".",
         {{"Stock", 10000, 1}, {"Stock", 3300, 1}, {"Stock", 1000, 1}},
         {"Stock"},
         4,
         {5}},
        {"AssemblersBillOfMaterialsKeepsTheResistorsWithATolerance",
         "assembler_bom.csv",
         found,
         std::nullopt,
         ".",
         {{"Stock", 3300, 1}, {"Stock", 4700, 1}},
         {"Stock"},
         2,
         {2, 3, 6, 7}},
        {"BoardEditorsBillOfMaterialsWithSemicolons",
         "kicad_bom_semicolon.csv",
         found,
         std::nullopt,
         ".",
         {{"Stock", 4700, 1}},
         {"Stock"},
         1,
         {2, 4, 5, 6, 7}},
        {"NamedColumnsInAnyCaseAndBlanks",
         "quoted_fields.csv",
         {.Value = " VALUE", .Tol = "tolerance (FRACTION)", .Group = "package ", .Qty = "STOCK"},
         50.0,
         ".",
         {{"0805", 4700, 1}, {"1206", 22000, 5}},
         {"0805", "1206"},
         2,
         {3, 5, 7}},
    };
}

class StockFixture : public ::testing::TestWithParam<FixtureCase> {};

TEST_P(StockFixture, WritesAListThatReadsBackAsTheStock)
{
    const FixtureCase& c = GetParam();
    // The options name the range that takes the parts when no group column is given, and the
    // separator the list is written for.
    const StockImport stock = ImportStock(
        FixtureText(c.File),
        {.Columns = c.Columns, .MinQty = c.MinQty, .RangeName = "Stock", .DecimalSeparator = c.DecimalSeparator});
    EXPECT_EQ(stock.PartsRead, c.PartsRead);
    std::vector<std::size_t> skippedLines;
    for (const SkippedStockRow& row : stock.Skipped)
        skippedLines.push_back(row.LineNumber);
    // Compares the lines in order, so skipped rows must be reported in the order of the file.
    EXPECT_EQ(skippedLines, c.SkippedLines);

    CandidateTable table;
    // The list must be read with the separator it was written for. With a comma, values such as
    // 0.1 are in the exponent form, and another separator would not test that.
    LoadResistorList(stock.ListText, table, c.DecimalSeparator);
    const auto ranges = table.RangeNames();
    EXPECT_EQ(std::vector<std::string>(ranges.begin(), ranges.end()), c.Ranges);
    // Guards the indexing below and prints the whole list, since a wrong count alone would not say
    // which part is missing or extra.
    ASSERT_EQ(table.ResistorCount(), static_cast<int>(c.Parts.size())) << stock.ListText;
    for (std::size_t i = 0; i < c.Parts.size(); ++i) {
        const TResistor& entry = table[static_cast<int>(i)];
        // A table entry keeps its range as an index into RangeNames, so the name has to be looked
        // up before it can be compared.
        EXPECT_EQ(table.RangeNames()[static_cast<std::size_t>(entry.Range)], c.Parts[i].Range) << "part " << i;
        EXPECT_EQ(entry.Value, c.Parts[i].Ohms) << "part " << i;
        // The import writes percent and the list reader stores a fraction; the same division here
        // allows an exact comparison.
        EXPECT_EQ(entry.Tol, c.Parts[i].TolPercent / 100.0) << "part " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, StockFixture, ::testing::ValuesIn(FixtureCases()), testing::ByRowName{});

struct SkipCase {
    std::string Name;
    std::string Csv;
    std::optional<double> MinQty;
    std::string Reason;
};

class StockSkipReason : public ::testing::TestWithParam<SkipCase> {};

TEST_P(StockSkipReason, SaysWhyTheRowGivesNoPart)
{
    const SkipCase& c = GetParam();
    // Leaves the columns to be found by heading, so the headings in the Csv decide which check a
    // row meets.
    const StockImport stock = ImportStock(c.Csv, {.Columns = {}, .MinQty = c.MinQty});
    // Exactly one skipped row also proves that the good row was taken.
    ASSERT_EQ(stock.Skipped.size(), 1U) << stock.ListText;
    EXPECT_EQ(stock.Skipped[0].LineNumber, 3U);
    EXPECT_EQ(stock.Skipped[0].Reason, c.Reason);
}

// Most rows differ from the good one in a single cell, so the reason can have just one cause. The
// capacitor rows hold a readable 1k at 1 % and fail by category or designator alone. The ferrite
// bead gives a value in ohms, written here as the UTF-8 bytes of the ohm sign, but does not call
// itself a resistor. The minimum is inclusive: 10 passes a minimum of 10 and 9 does not. A cell
// that holds just a blank counts as empty.
INSTANTIATE_TEST_SUITE_P(
    Rows, StockSkipReason,
    ::testing::ValuesIn(std::vector<SkipCase>{
        {"ValueThatIsNoResistance", "Value,Tol\n1k,1\n100nF,1\n", std::nullopt, "'100nF' is not a resistance"},
        {"EmptyValue", "Value,Tol\n1k,1\n ,1\n", std::nullopt, "no value"},
        {"ToleranceThatDoesNotRead", "Value,Tol\n1k,1\n2k,tight\n", std::nullopt, "tolerance 'tight' cannot be read"},
        {"NoToleranceAnywhere", "Value,Tol\n1k,1\n2k,\n", std::nullopt, "no tolerance"},
        {"ToleranceAboveAHundred", "Value,Tol\n1k,1\n2k,150%\n", std::nullopt, "tolerance 150 % is above 100 %"},
        {"OtherCategory", "Value,Tol,Category\n1k,1,Resistors\n1k,1,Capacitors\n", std::nullopt,
         "not a resistor (Category 'Capacitors')"},
        {"OtherDesignator", "Designator,Value,Tol\nR1,1k,1\nC1,1k,1\n", std::nullopt,
         "not a resistor (Designator 'C1')"},
        {"DescriptionNamingNoResistor", "Description\nRES 1k 1%\nFerrite bead 600\xCE\xA9 25%\n", std::nullopt,
         "not a resistor (its Description names none)"},
        {"DescriptionWithTwoValues", "Description\nRES 1k 1%\nRES kit 1k 2k 1%\n", std::nullopt,
         "no one resistance in 'RES kit 1k 2k 1%'"},
        {"QuantityBelowTheMinimum", "Value,Tol,Qty\n1k,1,10\n2k,1,9\n", 10.0, "quantity 9 is below the minimum 10"},
        {"QuantityThatDoesNotRead", "Value,Tol,Qty\n1k,1,10\n2k,1,many\n", 10.0, "quantity 'many' cannot be read"},
        {"NoQuantity", "Value,Tol,Qty\n1k,1,10\n2k,1,\n", 10.0, "no quantity"},
    }),
    testing::ByRowName{});

// A list line is a single line of text, so the line break inside the quoted note has to become a
// blank, and the doubled quotes become single ones. Empty cells are left out with their headings:
// the second part ends after its tolerance, with no trailing comma.
TEST(StockImportList, HoldsEachPartsOtherCellsAfterItsValueLine)
{
    const StockImport stock =
        ImportStock("Value,Tolerance,Package,Note,Qty\n4k7,1%,0603,\"reel 3, \"\"blue\"\"\nleft\",50\n2M2,5,,,\n",
                    {.Columns = {}, .MinQty = std::nullopt, .RangeName = "Drawer 1"});
    // The pieces are views into stock.ListText, so stock has to stay alive and unchanged while
    // they are used.
    const std::vector<std::string_view> lines = SplitLines(stock.ListText);
    ASSERT_EQ(lines.size(), 5U) << stock.ListText;
    EXPECT_TRUE(lines[0].starts_with(';'));
    EXPECT_EQ(lines[1], "begin \"Drawer 1\"");
    // The other cells follow as heading and text, joined by a bar. The quantity is not repeated
    // among them because it already stands as qty=50.
    EXPECT_EQ(lines[2], "4700,1,qty=50,Package: 0603 | Note: reel 3, \"blue\" left");
    EXPECT_EQ(lines[3], "2200000,5");
    EXPECT_EQ(lines[4], "end");
}

// The count goes where the list keeps it, the third word; a quantity that is no whole
// number stays among the other cells, and without counts the list is written as before.
TEST(StockImportList, WritesEachWholeQuantityAsTheThirdWord)
{
    // The heading Order Qty. is recognised as the quantity, and the colon that ends the heading
    // Mouser #: must not be doubled when the cell is written as heading, colon and text.
    const StockImport stock =
        ImportStock("Value,Tol,Order Qty.,Mouser #:\n4k7,1,120,71-A\n2M2,5,,71-B\n1k,1,2.5,71-C\n",
                    {.Columns = {}, .MinQty = std::nullopt, .RangeName = "Cart"});
    const std::vector<std::string_view> lines = SplitLines(stock.ListText);
    // One comment line, begin, three parts and end.
    ASSERT_EQ(lines.size(), 6U) << stock.ListText;
    EXPECT_EQ(lines[0], "; Imported stock: each line holds a value in ohms, its tolerance in %, qty= its count in "
                        "stock where known, then the part's other columns.");
    EXPECT_EQ(lines[2], "4700,1,qty=120,Mouser #: 71-A");
    // An empty quantity gives no qty= word, rather than qty=0, which would mean that none are
    // left.
    EXPECT_EQ(lines[3], "2200000,5,Mouser #: 71-B");
    // 2.5 cannot be a count, and as qty=2.5 it would make StockCounts refuse the list. It is
    // therefore kept under its own heading.
    EXPECT_EQ(lines[4], "1000,1,Order Qty.: 2.5 | Mouser #: 71-C");

    // Without a quantity column the opening comment must not mention qty= either, so the whole
    // text is compared here.
    const StockImport uncounted = ImportStock("Value,Tol,Note\n4k7,1,reel\n", {.Columns = {}, .MinQty = std::nullopt});
    EXPECT_EQ(uncounted.ListText, "; Imported stock: each line holds a value in ohms, its tolerance in %, then the "
                                  "part's other columns.\nbegin \"Stock\"\n4700,1,Note: reel\nend\n");
}

// The list's counts, as a search reads them, are the quantities of the file.
TEST(StockImportList, CountsReadBackAsTheFilesQuantities)
{
    // This cart has four readable rows for three distinct parts, as its row in FixtureCases
    // states, so one of the counts below covers two rows.
    const StockImport stock = ImportStock(FixtureText("distributor_cart.csv"), {.Columns = {}, .MinQty = std::nullopt});
    const StockCounts counts = StockCounts::FromList(stock.ListText, ".");
    // The tolerance is given as the fraction 0.01, the form in which the lookup holds 1 %.
    EXPECT_EQ(counts.CountOf({10000, 0.01, true}), 100U);
    EXPECT_EQ(counts.CountOf({3300, 0.01, true}), 50U);
    EXPECT_EQ(counts.CountOf({1000, 0.01, true}), 1225U);
}

struct ErrorCase {
    std::string Name;
    std::string Csv;
    StockColumnNames Columns;
    std::optional<double> MinQty;
    std::string Message;
};

class StockImportError : public ::testing::TestWithParam<ErrorCase> {};

// These inputs leave nothing sensible to import, so the call throws and gives no partial list.
// Compare StockSkipReason, where the import carries on after a bad row.
TEST_P(StockImportError, StopsTheImportWithAClearMessage)
{
    const ErrorCase& c = GetParam();
    try {
        (void)ImportStock(c.Csv, {.Columns = c.Columns, .MinQty = c.MinQty});
        FAIL() << "no error";
    } catch (const ZarvellError& error) {
        EXPECT_EQ(std::string(error.what()), c.Message);
    }
}

// The binary text is built with an explicit length, because a string made from the literal alone
// would end at its first NUL and never show one to the import. A missing quantity column is an
// error only when a minimum is asked for. The message for a column named by the caller quotes that
// name and lists the headings there are, so that the right one can be picked.
INSTANTIATE_TEST_SUITE_P(
    Inputs, StockImportError,
    ::testing::ValuesIn(std::vector<ErrorCase>{
        {"BinaryData",
         std::string("PK\x03\x04\0\0,x", 9),
         {},
         std::nullopt,
         "This is not a CSV text: it holds NUL bytes"},
        {"NothingButBlankLines", "\n \n\n", {}, std::nullopt, "This is not a CSV text: it has no header line"},
        {"NoValueColumn",
         "Part,Qty\nR1,5\n",
         {},
         std::nullopt,
         "No column holds the values: none is named Value, Resistance or Description (the columns are Part, Qty); "
         "name the one that holds them"},
        {"NamedColumnMissing",
         "Value,Qty\n1k,5\n",
         {.Group = "Drawer"},
         std::nullopt,
         "No column is named 'Drawer' (the columns are Value, Qty)"},
        {"MinimumWithoutQuantities",
         "Value,Tol\n1k,5\n",
         {},
         10.0,
         "No column holds the quantities: none is named Quantity, Qty or Stock; name the one that holds them"},
        {"UnclosedQuote", "Value,Tol\n\"1k,5\n", {}, std::nullopt, "Line 2: a quoted field is not closed"},
    }),
    testing::ByRowName{});

struct QuantityCase {
    std::string Name;
    std::string Text;
    std::optional<double> Qty;
};

class StockQuantity : public ::testing::TestWithParam<QuantityCase> {};

// Compares optionals, so a refused text has to give no value; a result of 0 would not do.
TEST_P(StockQuantity, ReadsTheCountAsWritten)
{
    EXPECT_EQ(ReadStockQuantity(GetParam().Text), GetParam().Qty);
}

// Separators are accepted only between proper groups: up to three digits in front, then exactly
// three in each group. So 1,200,000 reads as 1200000, while 1,20 and 1200,000 are refused instead
// of being guessed at. Blanks around the number do not matter, and blanks or apostrophes may
// separate groups as well.
INSTANTIATE_TEST_SUITE_P(Texts, StockQuantity,
                         ::testing::ValuesIn(std::vector<QuantityCase>{
                             {"Plain", "120", 120.0},
                             {"WithAFraction", "120.0", 120.0},
                             {"GroupedByCommas", "1,200,000", 1200000.0},
                             {"GroupedByBlanks", " 12 000 ", 12000.0},
                             {"GroupedByApostrophes", "1'500", 1500.0},
                             {"GroupOfTwoIsRefused", "1,20", std::nullopt},
                             {"LeadingGroupOfFourIsRefused", "1200,000", std::nullopt},
                             {"SeparatorAtTheEndIsRefused", "1,", std::nullopt},
                             {"WordIsRefused", "plenty", std::nullopt},
                             {"EmptyIsRefused", "", std::nullopt},
                         }),
                         testing::ByRowName{});

TEST(StockImportSummary, CountsPartsReadAndRowsSkipped)
{
    // The result is filled by hand, since the summary needs just the number of parts and the
    // number of skipped rows. The rows added by resize can stay blank.
    StockImport stock;
    stock.PartsRead = 312;
    stock.Skipped.resize(14);
    EXPECT_EQ(StockImportSummary(stock), "312 parts read, 14 skipped");
    stock.PartsRead = 1;
    stock.Skipped.clear();
    // One part takes the singular, and a skipped count of zero is still written out.
    EXPECT_EQ(StockImportSummary(stock), "1 part read, 0 skipped");
}

}  // namespace
}  // namespace zarvell
