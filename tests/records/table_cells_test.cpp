#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "records/record_cells.h"
#include "records/table_columns.h"
#include "records/table_rows.h"
#include "support/row_names.h"

// What the window's and the page's tables show of a record: the powers in engineering
// units, the ranges the parts came from, and where those columns stand.
namespace zarvell {
namespace {

using testing::PrintTo;
using enum RecordColumn;

const NumberSeparators English{".", ","};
const NumberSeparators German{",", "."};
const std::vector<std::string> Ranges{"E12 1 %", "Stock, drawer 3"};

// A 3R S P divider with R1 from the second range, R2 from the first and R3 fixed, and each
// part's worst power with 10 V across.
ResultRecord PoweredRecord(std::uint64_t searchOrder = 0)
{
    ResultRecord record;
    record.Arrangement = ArrangementKind::R3SP;
    record.PartCount = 3;
    record.Parts = {TResistor{4700, 0.01, true}, TResistor{10000, 0.05, true}, TResistor{22000, 0.01, true}};
    record.PartRange = {1, 0, -1};
    record.Target = 0.5;
    record.Nominal = 0.5;
    record.PartPower = {36e-6, 1.0 / 396, 1.5};
    record.SearchOrder = searchOrder;
    return record;
}

struct CellCase {
    const char* Name;
    RecordColumn Column;
    const char* Display;
    const char* Copy;
};

class PoweredCell : public ::testing::TestWithParam<CellCase> {};

TEST_P(PoweredCell, ShowsWhatTheTableAndACopyHold)
{
    const CellCase& c = GetParam();
    EXPECT_EQ(DisplayCellText(PoweredRecord(), c.Column, English, Ranges), c.Display);
    EXPECT_EQ(CopyCellText(PoweredRecord(), c.Column, English, Ranges), c.Copy);
}

const CellCase CellCases[] = {
    {"microwatts read in microwatts, copied as watts", P1Power, "36.00 µW", "0.00003600"},
    {"milliwatts read in milliwatts", P2Power, "2.525 mW", "0.002525"},
    {"watts read in watts", P3Power, "1.500 W", "1.500"},
    {"a part's range by its name", R1Range, "Stock, drawer 3", "Stock, drawer 3"},
    {"another part's range", R2Range, "E12 1 %", "E12 1 %"},
    {"a fixed part has no range", R3Range, "", ""},
    {"resistances keep their decimals and grouping", R1, "4,700.00", "4700.00"},
};

INSTANTIATE_TEST_SUITE_P(Columns, PoweredCell, ::testing::ValuesIn(CellCases), testing::ByRowName());

TEST(TableCells, PowersFollowTheUsersSeparators)
{
    EXPECT_EQ(DisplayCellText(PoweredRecord(), P2Power, German, Ranges), "2,525 mW");
    EXPECT_EQ(CopyCellText(PoweredRecord(), P1Power, German, Ranges), "0,00003600");
}

TEST(TableCells, ARangeTheNamesLackIsEmptyAndNotAnError)
{
    EXPECT_EQ(DisplayCellText(PoweredRecord(), R1Range, English, {}), "");
    EXPECT_EQ(CopyCellText(PoweredRecord(), R2Range, English, std::vector<std::string>{"only one"}), "only one");
}

// The table's heading has no unit (each cell carries its own); a copy's cells are plain
// watts, so its heading says so.
TEST(TableCells, APowerHeadingNamesWattsOnlyInACopy)
{
    EXPECT_EQ(ColumnHeadingText(P1Power, RecordKind::Divider), "P1");
    EXPECT_EQ(CopyHeadingText(P1Power, RecordKind::Divider), "P1 (W)");
    EXPECT_EQ(CopyHeadingText(R1, RecordKind::Divider), ColumnHeadingText(R1, RecordKind::Divider));
    EXPECT_EQ(ColumnToolTipText(P3Power, RecordKind::Divider).rfind("R3 power, worst case (W): ", 0), 0u);
}

TEST(TableCells, ACopyHasTheRangesAndTheWattsHeading)
{
    const ResultRecord record = PoweredRecord();
    const std::vector<const ResultRecord*> rows{&record};
    const std::vector<RecordColumn> columns{Arrangement, P1Power, R1Range, R3Range};
    EXPECT_EQ(TabSeparatedRows(columns, RecordKind::Divider, rows, English, Ranges),
              "Arrangement\tP1 (W)\tR1 range\tR3 range\n3R S P\t0.00003600\tStock, drawer 3\t\n");
}

class TableOrder : public ::testing::TestWithParam<RecordKind> {};

// With a check set, each part's power decides as much as its value: the powers follow the
// deviations, before the figures and the place in search order.
TEST_P(TableOrder, PowersFollowTheDecidingColumns)
{
    const auto columns = TableColumnsFor(GetParam(), ColumnSet::Extended);
    const auto at = [&](RecordColumn column) { return std::find(columns.begin(), columns.end(), column) - columns.begin(); };
    EXPECT_EQ(at(P1Power), at(HighDeviation) + 1);
    EXPECT_EQ(at(P2Power), at(P1Power) + 1);
    EXPECT_EQ(at(P3Power), at(P2Power) + 1);
    EXPECT_LT(at(P3Power), at(SearchOrder));
    EXPECT_LT(at(P3Power), at(Nominal));
    EXPECT_LT(at(R3Range), static_cast<std::ptrdiff_t>(columns.size()));
    EXPECT_EQ(columns.size(), ColumnsFor(GetParam(), ColumnSet::Extended).size());

    const auto standard = TableColumnsFor(GetParam(), ColumnSet::Standard);
    EXPECT_EQ(std::find(standard.begin(), standard.end(), P1Power), standard.end());
}

INSTANTIATE_TEST_SUITE_P(Calculators, TableOrder,
                         ::testing::Values(RecordKind::Divider, RecordKind::Value, RecordKind::Psu));

// Rows sorted by a range column go by the ranges' names; a part without one (fixed) comes
// last either way, and rows of the same range stay best first.
TEST(TableRows, SortByARangeGoesByItsName)
{
    std::vector<ResultRecord> kept{PoweredRecord(0), PoweredRecord(1), PoweredRecord(2), PoweredRecord(3)};
    kept[0].PartRange[0] = 1;
    kept[1].PartRange[0] = -1;
    kept[2].PartRange[0] = 0;
    kept[3].PartRange[0] = 1;
    EXPECT_EQ(ArrangeTableRows(kept, R1Range, false, false, Ranges), (std::vector<std::uint32_t>{2, 0, 3, 1}));
    EXPECT_EQ(ArrangeTableRows(kept, R1Range, true, false, Ranges), (std::vector<std::uint32_t>{0, 3, 2, 1}));
    EXPECT_EQ(ArrangeTableRows(kept, R1Range, false, false, {}), (std::vector<std::uint32_t>{0, 1, 2, 3}));
}

}  // namespace
}  // namespace zarvell
