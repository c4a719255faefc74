/*
 * Checks which format a results file gets and what text is then written into it. A table of
 * extension pairs covers the choice of format, and the other tests hand fixed records to
 * ResultsFileText and look into the JSON or CSV it returns. Records are passed as pointers in the
 * order wanted, so a test can reorder them without changing the records.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "records/results_file.h"
#include "support/row_names.h"

namespace zarvell {
namespace {

using testing::PrintTo;

struct FormatCase {
    const char* Name;
    const char* FileExtension;
    const char* TypeExtension;
    ResultsFileFormat Format;
};

class ExportFormat : public ::testing::TestWithParam<FormatCase> {};

// The file's own extension is asked first, in capitals or not. One that names no format, such as
// txt, leaves the choice to the type chosen, and CSV is the last resort.
TEST_P(ExportFormat, IsTheFileNamesOrElseTheTypeChosen)
{
    EXPECT_EQ(ResultsFileFormatFor(GetParam().FileExtension, GetParam().TypeExtension), GetParam().Format);
}

INSTANTIATE_TEST_SUITE_P(
    Names, ExportFormat,
    ::testing::Values(FormatCase{"a json file as json", "json", "csv", ResultsFileFormat::Json},
                      FormatCase{"a csv file as csv even with json chosen", "csv", "json", ResultsFileFormat::Csv},
                      FormatCase{"the extension in capitals", "JSON", "", ResultsFileFormat::Json},
                      FormatCase{"another extension takes the type chosen", "txt", "json", ResultsFileFormat::Json},
                      FormatCase{"no extension takes the type chosen", "", "json", ResultsFileFormat::Json},
                      FormatCase{"nothing known is csv", "dat", "", ResultsFileFormat::Csv}),
    testing::ByRowName());

// Two records of two parts each, R2 of the second fixed.
std::vector<ResultRecord> TwoRecords()
{
    std::vector<ResultRecord> records(2);
    // Tolerances are fractions here and percent in the CSV, so 0.05 is written there as 5.
    records[0].Parts = {TResistor{4700, 0.01, true}, TResistor{10000, 0.01, true}, TResistor{}};
    // Indexes into the names given to ResultsFileText, with -1 for a part from no range: with E12
    // and stock, 1 reads stock.
    records[0].PartRange = {0, 1, -1};
    records[0].SearchOrder = 7;
    records[1].Parts = {TResistor{1000, 0.05, true}, TResistor{2200, 0.01, true}, TResistor{}};
    records[1].PartRange = {1, -1, -1};
    records[1].SearchOrder = 2;
    return records;
}

TEST(ResultsFile, JsonHoldsTheRecordsInTheOrderGivenWithTheirRanges)
{
    const std::vector<ResultRecord> records = TwoRecords();
    const std::vector<const ResultRecord*> order{&records[1], &records[0]};
    const std::vector<std::string> names{"E12", "stock"};
    const std::string text =
        ResultsFileText(ResultsFileFormat::Json, RecordKind::Divider, ColumnSet::Extended, order, names);
    const nlohmann::json json = nlohmann::json::parse(text);
    // Asserted rather than expected, because the lines below index both elements.
    ASSERT_EQ(json.size(), 2u);
    EXPECT_EQ(json[0]["r1_ohm"], 1000);
    // The stored 2 counts from 0 and the file counts from 1.
    EXPECT_EQ(json[0]["search_order"], 3);
    EXPECT_EQ(json[0]["r1_range"], "stock");
    // Indexing a const json requires the key to exist, so a range that is absent must be written
    // as null and not left out.
    EXPECT_TRUE(json[0]["r2_range"].is_null());
    EXPECT_EQ(json[1]["r2_range"], "stock");
    EXPECT_TRUE(json[1]["p1_w"].is_null());
    EXPECT_EQ(text.back(), '\n');
}

TEST(ResultsFile, CsvHasAHeaderAndARowPerRecord)
{
    const std::vector<ResultRecord> records = TwoRecords();
    const std::vector<const ResultRecord*> order{&records[0], &records[1]};
    const std::string text = ResultsFileText(ResultsFileFormat::Csv, RecordKind::Divider, ColumnSet::Standard, order, {});
    EXPECT_EQ(text.rfind("arrangement,r1_ohm,", 0), 0u);
    // The line end in front ties the match to the start of a row, and shows that rows end in CRLF.
    EXPECT_NE(text.find("\r\n2R,4700,1,10000,1,"), std::string::npos);
    EXPECT_NE(text.find("\r\n2R,1000,5,2200,1,"), std::string::npos);
    EXPECT_EQ(text.find("_range"), std::string::npos);
}

TEST(ResultsFile, NoRecordsIsAnEmptyArrayOrAHeaderAlone)
{
    EXPECT_EQ(ResultsFileText(ResultsFileFormat::Json, RecordKind::Value, ColumnSet::Standard, {}, {}), "[]\n");
    const std::string csv = ResultsFileText(ResultsFileFormat::Csv, RecordKind::Value, ColumnSet::Standard, {}, {});
    // The first line end is also the last two characters, so nothing follows the header.
    EXPECT_EQ(csv.find("\r\n"), csv.size() - 2);
}

}  // namespace
}  // namespace zarvell
