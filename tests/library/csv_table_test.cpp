/*
 * Checks how ReadCsvTable cuts text into a header and numbered rows, and how FindCsvColumn picks a
 * column from such a header. The reading table covers the choice of separator, quoting, line ends
 * and blank lines, always comparing the whole result. A second table expects a ZarvellError for a
 * quote that never closes, with the line where it opened in the message. The last table sets the
 * rules for matching header names.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "library/csv_table.h"
#include "library/zarvell_error.h"
#include "support/row_names.h"

namespace zarvell {
namespace {

using Fields = std::vector<std::string>;

struct CsvCase {
    std::string Name;
    std::string Text;
    // The separator expected to be found from the header, where only unquoted characters count:
    // "Value;Note,with comma;Qty" has two semicolons against one comma. With neither present, as
    // in an empty text, it is a comma.
    char Separator;
    Fields Header;
    // Each row starts with the line of the text on which it begins, counted from 1 and including
    // the header and skipped lines.
    std::vector<CsvRow> Rows;
};

std::vector<CsvCase> CsvCases()
{
    return {
        {"CommasAndLineFeeds",
         "Value,Qty\n10k,5\n4k7,2\n",
         ',',
         {"Value", "Qty"},
         {{2, {"10k", "5"}}, {3, {"4k7", "2"}}}},
        {"SemicolonsWithCommaDecimals", "Value;Tol\n4,7k;0,1\n", ';', {"Value", "Tol"}, {{2, {"4,7k", "0,1"}}}},
        {"ByteOrderMarkIsDropped", "\xEF\xBB\xBFValue,Qty\n1k,3\n", ',', {"Value", "Qty"}, {{2, {"1k", "3"}}}},
        {"CarriageReturnLineFeeds",
         "Value,Qty\r\n1k,3\r\n2k,4",
         ',',
         {"Value", "Qty"},
         {{2, {"1k", "3"}}, {3, {"2k", "4"}}}},
        {"CarriageReturnsAlone", "Value\r1k\r2k\r", ',', {"Value"}, {{2, {"1k"}}, {3, {"2k"}}}},
        {"BlankLinesSkippedButCounted",
         "\nValue,Qty\n\n  \n1k,3\n,,\n2k,4\n",
         ',',
         {"Value", "Qty"},
         {{5, {"1k", "3"}}, {7, {"2k", "4"}}}},
        {"QuotedSeparatorsAndDoubledQuotes",
         "Value,Note\n\"1,5k\",\"a \"\"big\"\" one; really\"\n",
         ',',
         {"Value", "Note"},
         {{2, {"1,5k", "a \"big\" one; really"}}}},
        {"LineEndInsideQuotesMovesTheLineCount",
         "Value,Note\n1k,\"two\nlines\"\n2k,x\n",
         ',',
         {"Value", "Note"},
         {{2, {"1k", "two\nlines"}}, {4, {"2k", "x"}}}},
        {"QuoteAfterBlanksOpensAField", "Value, Note\n1k, \"a,b\"\n", ',', {"Value", " Note"}, {{2, {"1k", "a,b"}}}},
        {"QuoteInsideAnUnquotedFieldIsKept",
         "Size,Qty\n1/4\" lead,2\n",
         ',',
         {"Size", "Qty"},
         {{2, {"1/4\" lead", "2"}}}},
        {"SeparatorQuotedInTheHeaderDoesNotCount", "\"a;b;c\",d\n1,2\n", ',', {"a;b;c", "d"}, {{2, {"1", "2"}}}},
        {"SemicolonsOutnumberCommas",
         "Value;Note,with comma;Qty\n1k;x,y;2\n",
         ';',
         {"Value", "Note,with comma", "Qty"},
         {{2, {"1k", "x,y", "2"}}}},
        {"EmptyFieldsKept", "a,b,c\n,2,\n", ',', {"a", "b", "c"}, {{2, {"", "2", ""}}}},
        {"RaggedRowsKeptAsWritten", "a,b\n1\n1,2,3\n", ',', {"a", "b"}, {{2, {"1"}}, {3, {"1", "2", "3"}}}},
        {"EmptyText", "", ',', {}, {}},
        {"HeaderOnly", "Value\n", ',', {"Value"}, {}},
    };
}

class CsvReading : public ::testing::TestWithParam<CsvCase> {};

TEST_P(CsvReading, CutsTheTextIntoHeaderAndNumberedRows)
{
    const CsvCase& c = GetParam();
    const CsvTable table = ReadCsvTable(c.Text);
    EXPECT_EQ(table.Separator, c.Separator);
    EXPECT_EQ(table.Header, c.Header);
    // Must stop the test on a mismatch, because the loop indexes both lists by the expected size.
    ASSERT_EQ(table.Rows.size(), c.Rows.size());
    for (std::size_t i = 0; i < c.Rows.size(); ++i) {
        EXPECT_EQ(table.Rows[i].LineNumber, c.Rows[i].LineNumber) << "row " << i;
        EXPECT_EQ(table.Rows[i].Fields, c.Rows[i].Fields) << "row " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, CsvReading, ::testing::ValuesIn(CsvCases()), testing::ByRowName{});

struct UnclosedCase {
    std::string Name;
    std::string Text;
    std::string Message;
};

class CsvUnclosedQuote : public ::testing::TestWithParam<UnclosedCase> {};

TEST_P(CsvUnclosedQuote, NamesTheLineWhereTheQuoteOpens)
{
    const UnclosedCase& c = GetParam();
    // The whole message is compared, so its wording is part of what the test fixes. An exception
    // of another type is not caught here and fails the test.
    try {
        (void)ReadCsvTable(c.Text);
        FAIL() << "no error for " << c.Text;
    } catch (const ZarvellError& error) {
        EXPECT_EQ(std::string(error.what()), c.Message);
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, CsvUnclosedQuote,
                         ::testing::ValuesIn(std::vector<UnclosedCase>{
                             {"InTheHeader", "\"Value,Qty\n1k,2\n", "Line 1: a quoted field is not closed"},
                             {"AfterLineEndsInsideQuotes", "Value,Note\n1k,\"a\nb\"\n2k,\"open\n\nmore",
                              "Line 4: a quoted field is not closed"},
                             {"AfterADoubledQuote", "Value\n\"1k\"\"", "Line 2: a quoted field is not closed"},
                         }),
                         testing::ByRowName{});

struct ColumnCase {
    std::string Name;
    Fields Header;
    // Position in the header counted from 0, or no value when no cell matches.
    std::optional<std::size_t> Column;
};

class CsvColumnSearch : public ::testing::TestWithParam<ColumnCase> {};

TEST_P(CsvColumnSearch, FindsTheFirstCellNamedLikeOneOfTheNames)
{
    const ColumnCase& c = GetParam();
    // The order of the cells decides, not the order of these names: a header of "stock" and "Qty"
    // gives 0 although Qty is listed first.
    EXPECT_EQ(FindCsvColumn(c.Header, {"Qty", "Quantity", "Stock"}), c.Column);
}

// Case, surrounding blanks and one trailing colon are ignored, so "Qty :" matches. The rest of the
// cell must equal a name in full, which rules out "Qty needed" and "Qty: on hand".
INSTANTIATE_TEST_SUITE_P(Headers, CsvColumnSearch,
                         ::testing::ValuesIn(std::vector<ColumnCase>{
                             {"ExactName", {"Value", "Qty"}, 1},
                             {"OtherCaseAndBlanks", {"Value", " QUANTITY\t"}, 1},
                             {"FirstMatchingCellWins", {"stock", "Qty"}, 0},
                             {"LaterNameInTheList", {"Value", "In Stock", "Stock"}, 2},
                             {"PartOfACellIsNoMatch", {"Qty needed", "Stock level"}, std::nullopt},
                             {"TrailingColonAside", {"Description:", "Qty :"}, 1},
                             {"ColonInsideIsNoMatch", {"Qty: on hand"}, std::nullopt},
                             {"EmptyHeader", {}, std::nullopt},
                         }),
                         testing::ByRowName{});

}  // namespace
}  // namespace zarvell
