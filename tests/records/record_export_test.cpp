/*
 * These tests fix the CSV and JSON forms in which records are exported. ColumnsFor chooses the
 * columns by the kind of record and the column set, and the CSV header, the CSV rows and the JSON
 * objects must follow that choice in the same order. A figure that is missing becomes an empty CSV
 * field or a JSON null, so its column stays in place. Real divider results and records built by
 * hand both serve as input.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <vector>

#include "calc/divider.h"
#include "calc/psu_divider.h"
#include "records/record_csv.h"
#include "records/record_json.h"
#include "support/record_collecting_sink.h"
#include "support/row_names.h"

namespace zarvell {
namespace {

using testing::PrintTo;
using testing::TableOf;

const NumberSeparators German{",", "."};

struct QuotingRow {
    const char* Name;
    std::string Text;
    std::string Field;
};

class CsvQuoting : public ::testing::TestWithParam<QuotingRow> {};

TEST_P(CsvQuoting, QuotesOnlyWhatMustBeQuoted)
{
    EXPECT_EQ(CsvField(GetParam().Text), GetParam().Field);
}

// A comma, a quotation mark or either line-break character forces quotes around the field, and a
// quotation mark inside is doubled. Spaces and empty text need none.
INSTANTIATE_TEST_SUITE_P(Cases, CsvQuoting,
                         ::testing::Values(QuotingRow{"PlainTextAsItIs", "3R S P", "3R S P"},
                                           QuotingRow{"EmptyStaysEmpty", "", ""},
                                           QuotingRow{"CommaIsQuoted", "1,5", "\"1,5\""},
                                           QuotingRow{"QuoteIsDoubled", "a\"b", "\"a\"\"b\""},
                                           QuotingRow{"LineFeedIsQuoted", "a\nb", "\"a\nb\""},
                                           QuotingRow{"CarriageReturnIsQuoted", "a\rb", "\"a\rb\""}),
                         [](const auto& info) { return std::string(info.param.Name); });

// Records of a three-resistor divider; the German separators show that the numbers of
// the records do not follow the line's locale.
std::vector<ResultRecord> DividerRecords()
{
    DivInputs inputs;
    inputs.Ratio = 0.5;
    inputs.TolPercent = 10;
    inputs.Arrangement = ArrangementKind::R3SP;
    // The sink keeps the records in the order the calculator delivers them, and later checks rely
    // on that order.
    testing::RecordCollectingSink sink;
    CalculateDivider(inputs, TableOf("1000,1\n2000,2"), German, sink);
    return sink.Records;
}

TEST(RecordCsv, HeaderNamesTheDividersColumns)
{
    EXPECT_EQ(CsvHeader(RecordKind::Divider),
              "arrangement,r1_ohm,r1_tol_pct,r2_ohm,r2_tol_pct,r3_ohm,r3_tol_pct,target,nominal,worst_low,"
              "worst_high,nominal_dev_pct,low_dev_pct,high_dev_pct,worst_error_pct,input_impedance_min_ohm,"
              "input_impedance_max_ohm,output_impedance_min_ohm,output_impedance_max_ohm,distinct_values,"
              "search_order\r\n");
    // The columns depend on the kind of record: this one has currents where the divider has
    // impedances.
    EXPECT_EQ(CsvHeader(RecordKind::Psu).find("impedance"), std::string::npos);
    EXPECT_NE(CsvHeader(RecordKind::Psu).find(",current_min_ua,current_max_ua,"), std::string::npos);
}

TEST(RecordCsv, RowHasOneFieldPerColumnWithPointDecimals)
{
    const std::vector<ResultRecord> records = DividerRecords();
    // The next step reads the first record, so an empty result must end the test here.
    ASSERT_FALSE(records.empty());
    std::string row;
    AppendCsvRow(row, records[0]);
    // R1 1000 at 1 % over 2000 || 2000 at 2 %: 980 / (1010 + 980) at worst low, 1020 / (990 +
    // 1020) at worst high, 990 + 980 to 1010 + 1020 ohm in, 990 || 980 to 1010 || 1020 out.
    EXPECT_EQ(row, "3R S P,1000,1,2000,2,2000,2,0.5,0.5,0.49246231155778897,0.5074626865671642,0,"
                   "-1.5075376884422065,1.4925373134328401,1.5075376884422065,1970,2030,492.48730964467,"
                   "507.48768472906403,2,1\r\n");
}

TEST(RecordCsv, TwoResistorRowLeavesR3Empty)
{
    ResultRecord record;
    record.Arrangement = ArrangementKind::R2;
    record.Parts = {TResistor{4700.0, 0.05, true}, TResistor{100.0, 0.001, true}, TResistor{}};
    record.Target = 0.25;
    std::string row;
    AppendCsvRow(row, record);
    // The row is cut just before the target. The two commas at the end belong to the empty
    // resistance and tolerance of R3, which keep the later columns in line with the header.
    EXPECT_EQ(row.substr(0, row.find(",0.25,")), "2R,4700,5,100,0.1,,");
}

// Two parts from ranges of the list, the third fixed.
ResultRecord RangedRecord()
{
    ResultRecord record;
    record.Arrangement = ArrangementKind::R3SP;
    record.PartCount = 3;
    record.Parts = {TResistor{1000.0, 0.01, true}, TResistor{2000.0, 0.02, true}, TResistor{2000.0, 0.02, true}};
    // These are positions in the table of range names, one for each part: R1 comes from "reel", R2
    // from the first name and R3 from no range.
    record.PartRange = {1, 0, NoRange};
    return record;
}

// The first name holds a comma and quotation marks, so its CSV field has to be quoted and its
// marks doubled.
const std::vector<std::string> RangeNameTable{"E24 5%, \"drawer 2\"", "reel"};

TEST(RecordCsv, ExtendedColumnsFollowTodaysWithEachPartsRangeQuotedAsNeeded)
{
    for (const RecordKind kind : {RecordKind::Divider, RecordKind::Value, RecordKind::Psu}) {
        const std::string standard = CsvHeader(kind);
        const std::string extended = CsvHeader(kind, ColumnSet::Extended);
        // The last two characters are the CR LF, taken off so that the added columns can be joined
        // to the standard ones.
        EXPECT_EQ(extended,
                  standard.substr(0, standard.size() - 2) + ",p1_w,p2_w,p3_w,r1_range,r2_range,r3_range\r\n");
    }
    const ResultRecord record = RangedRecord();
    std::string standard, extended;
    AppendCsvRow(standard, record, ColumnSet::Standard, RangeNameTable);
    AppendCsvRow(extended, record, ColumnSet::Extended, RangeNameTable);
    // The three powers are not set and stay empty, then come the ranges of R1 and R2, and the
    // field of R3 is empty again. All that precedes them must equal the standard row.
    EXPECT_EQ(extended, standard.substr(0, standard.size() - 2) + ",,,,reel,\"E24 5%, \"\"drawer 2\"\"\",\r\n");
}

TEST(RecordCsv, RangeColumnsAreEmptyWithoutARangeOrAResistor)
{
    ResultRecord record = RangedRecord();
    // With two parts the third slot does not count, so its range stays empty although 0 is a valid
    // position in the names.
    record.PartCount = 2;
    record.PartRange = {7, -1, 0};  // beyond the names, none, and a slot the arrangement leaves empty
    std::string row;
    AppendCsvRow(row, record, ColumnSet::Extended, RangeNameTable);
    // All six added fields are empty, and a position beyond the table of names must give an empty
    // field instead of reading past its end.
    EXPECT_TRUE(row.ends_with(",1,,,,,,\r\n")) << row;
    EXPECT_EQ(CellText(record, RecordColumn::R1Range, RangeNameTable), "");
    EXPECT_EQ(CellText(RangedRecord(), RecordColumn::R1Range, RangeNameTable), "reel");
    // Without the names a position cannot be turned into text, so the cell is empty even for a
    // part that has a range.
    EXPECT_EQ(CellText(RangedRecord(), RecordColumn::R1Range), "");
}

TEST(RecordJson, ExtendedObjectsNameRangesOrHoldNull)
{
    const nlohmann::ordered_json object = RecordJson(RangedRecord(), ColumnSet::Extended, RangeNameTable);
    EXPECT_EQ(object["r1_range"], "reel");
    // The name appears as it is, without the doubled quotation marks of the CSV form, because JSON
    // does its own escaping.
    EXPECT_EQ(object["r2_range"], "E24 5%, \"drawer 2\"");
    EXPECT_TRUE(object["r3_range"].is_null());
    EXPECT_FALSE(RecordJson(RangedRecord()).contains("r1_range"));
}

TEST(RecordJson, ArrayParsesWithOneObjectPerRecord)
{
    const std::vector<ResultRecord> records = DividerRecords();
    JsonArrayWriter writer;
    std::string text = JsonArrayWriter::Begin();
    for (const ResultRecord& record : records)
        text += writer.Element(record);
    text += writer.End();
    // An ordered_json keeps the members in the order of the text; the plain json type sorts them
    // by name, and the comparison with the column order would fail.
    const nlohmann::ordered_json parsed = nlohmann::ordered_json::parse(text);
    ASSERT_TRUE(parsed.is_array());
    ASSERT_EQ(parsed.size(), records.size());
    for (std::size_t n = 0; n < records.size(); ++n) {
        const nlohmann::ordered_json& object = parsed[n];
        ASSERT_TRUE(object.is_object());
        std::vector<std::string> names;
        for (const auto& member : object.items())
            names.push_back(member.key());
        std::vector<std::string> expected;
        for (const RecordColumn column : ColumnsFor(RecordKind::Divider))
            expected.emplace_back(ColumnName(column));
        EXPECT_EQ(names, expected);
        EXPECT_EQ(object["arrangement"], "3R S P");
        // The search order counts from 1, so the first record delivered carries 1.
        EXPECT_EQ(object["search_order"], n + 1);
        EXPECT_DOUBLE_EQ(object["worst_low"].get<double>(), records[n].WorstLow);
    }
}

// The extended set is the standard one with the powers and then the ranges after it; each
// calculator's.
TEST(RecordColumns, ExtendedAddsThePowersAndRangesAfterTheStandardColumns)
{
    for (const RecordKind kind : {RecordKind::Divider, RecordKind::Value, RecordKind::Psu}) {
        const auto standard = ColumnsFor(kind);
        const auto extended = ColumnsFor(kind, ColumnSet::Extended);
        // Six columns are added: three powers and three ranges.
        ASSERT_EQ(extended.size(), standard.size() + 6);
        EXPECT_TRUE(std::equal(standard.begin(), standard.end(), extended.begin()));
        EXPECT_EQ(ColumnName(extended[standard.size()]), "p1_w");
        EXPECT_EQ(ColumnName(extended[standard.size() + 2]), "p3_w");
        EXPECT_EQ(ColumnName(extended.back()), "r3_range");
    }
    ResultRecord record;
    // The third power is missing on purpose: it must come out as null in JSON and as an empty
    // field in the CSV row.
    record.PartPower = {0.25, 0.125, NoFigure};
    const nlohmann::ordered_json object = RecordJson(record, ColumnSet::Extended);
    EXPECT_EQ(object["p1_w"], 0.25);
    EXPECT_EQ(object["p2_w"], 0.125);
    EXPECT_TRUE(object["p3_w"].is_null());
    EXPECT_FALSE(RecordJson(record).contains("p1_w"));
    std::string row;
    AppendCsvRow(row, record, ColumnSet::Extended);
    // Of the four empty fields at the end, one is the third power and three are the ranges.
    EXPECT_TRUE(row.ends_with(",0.25,0.125,,,,\r\n")) << row;
}

// Where the list counts its parts, builds_possible follows new_values and goes before the
// yield; a whole number in JSON, empty (null) where no part is counted.
TEST(RecordColumns, StockAddsTheBuildsBetweenTheBoardAndTheYield)
{
    const auto all = ColumnsFor(RecordKind::Value, ColumnSet::StandardWithBoardYieldAndStock);
    ASSERT_GE(all.size(), 3U);
    EXPECT_EQ(ColumnName(all[all.size() - 3]), "new_values");
    EXPECT_EQ(ColumnName(all[all.size() - 2]), "builds_possible");
    EXPECT_EQ(ColumnName(all.back()), "yield_pct");
    // In the extended set the builds come last, after the ranges.
    EXPECT_EQ(ColumnName(ColumnsFor(RecordKind::Value, ColumnSet::ExtendedWithStock).back()), "builds_possible");
    ResultRecord record;
    record.Kind = RecordKind::Value;
    record.BuildsPossible = 120;
    // The type is checked separately because a JSON 120.0 would compare equal to 120 and hide a
    // number written as a fraction.
    EXPECT_TRUE(RecordJson(record, ColumnSet::StandardWithStock)["builds_possible"].is_number_unsigned());
    EXPECT_EQ(RecordJson(record, ColumnSet::StandardWithStock)["builds_possible"], 120U);
    EXPECT_FALSE(RecordJson(record, ColumnSet::StandardWithBoard).contains("builds_possible"));
    std::string row;
    AppendCsvRow(row, record, ColumnSet::StandardWithStock);
    EXPECT_TRUE(row.ends_with(",120\r\n")) << row;
    // NoFigure marks a record with no counted part, which must not be exported as zero builds.
    record.BuildsPossible = NoFigure;
    EXPECT_TRUE(RecordJson(record, ColumnSet::StandardWithStock)["builds_possible"].is_null());
}

TEST(RecordJson, MissingFiguresAreNullAndAnEmptyArrayParses)
{
    // Apart from its kind the record keeps its defaults, which stand for figures that were never
    // computed.
    ResultRecord record;
    record.Kind = RecordKind::Psu;
    const nlohmann::ordered_json object = RecordJson(record);
    EXPECT_TRUE(object["r3_ohm"].is_null());
    EXPECT_TRUE(object["worst_error_pct"].is_null());
    const JsonArrayWriter writer;
    // End directly after Begin, with no element between, must still close a valid empty array.
    EXPECT_EQ(nlohmann::json::parse(JsonArrayWriter::Begin() + writer.End()), nlohmann::json::array());
}

}  // namespace
}  // namespace zarvell
