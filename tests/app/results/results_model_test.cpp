#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QBrush>

#include "app/results/results_model.h"
#include "app/results/results_memo.h"
#include "calc/resistor_value.h"
#include "library/list_parser.h"
#include "support/record_collecting_sink.h"

namespace zarvell::testing {
namespace {

const NumberSeparators Point{".", ","};

// The records of a two-resistor series search over four parts: each pair of different
// parts is found twice, in both orders.
std::vector<ResultRecord> SeriesRecords()
{
    RVInputs inputs;
    inputs.Value = 2200;
    inputs.TolPercent = 50;
    inputs.Arrangement = ArrangementKind::R2S;
    RecordCollectingSink sink;
    CalculateResistorValue(inputs, TableOf("1000,5\n1200,1\n1500,1\n1000,1"), Point, sink);
    return sink.Records;
}

std::vector<std::uint64_t> ShownOrders(const ResultsModel& model)
{
    std::vector<std::uint64_t> orders;
    for (int row = 0; row < model.rowCount(); ++row)
        orders.push_back(model.RecordAt(row).SearchOrder);
    return orders;
}

QString Cell(const ResultsModel& model, int row, RecordColumn column)
{
    return model.data(model.index(row, model.ColumnOf(column)), Qt::DisplayRole).toString();
}

// The search's queue keeps the best records and the table shows its snapshots as they come.
TEST(ResultsModel, ShowsTheBestRecordsOfTheWholeSearchBestFirst)
{
    const std::vector<ResultRecord> records = SeriesRecords();
    ASSERT_EQ(records.size(), 16u);
    ResultsQueue queue(Point, 5);
    ResultsModel model(Point);
    queue.ClearResults();
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (i == 9) {
            queue.SnapshotBest();
            const QueuedResults taken = queue.Take();
            model.ShowBest(taken.Best, taken.Found);
        }
        queue.AddRecord(records[i], "line");
    }
    queue.HandOverBest();
    const QueuedResults taken = queue.Take();
    model.ShowBest(taken.Best, taken.Found);
    EXPECT_EQ(model.rowCount(), 5);
    EXPECT_EQ(model.Found(), 16u);
    // Found as 4 R1 + R2 by list position: 1200 and 1000 at 1 %, in either order, miss 2200
    // by at most 1 %; 1000 at 5 % with 1200 at 1 % by 2.82 %; twice 1000 at 1 % by 10 %.
    EXPECT_EQ(ShownOrders(model), (std::vector<std::uint64_t>{7, 13, 1, 4, 15}));
    EXPECT_EQ(Cell(model, 0, RecordColumn::Nominal), QStringLiteral("2,200.000"));
    EXPECT_EQ(Cell(model, 0, RecordColumn::R3), QString());
    EXPECT_EQ(model.data(model.index(0, model.ColumnOf(RecordColumn::Nominal)), Qt::TextAlignmentRole).toInt(),
              static_cast<int>(Qt::AlignRight | Qt::AlignVCenter));
}

// Each part's cells name the range of the list it came from; a fixed part says so.
TEST(ResultsModel, PartCellsTellTheirRangeInTheirTooltip)
{
    RVInputs inputs;
    inputs.Value = 2500;
    inputs.TolPercent = 1;
    inputs.Arrangement = ArrangementKind::R3P;
    inputs.Fixed[2] = {true, 10000, 1};
    CandidateTable table;
    LoadResistorList("begin \"E24, 5%\"\n5000,1\nend\nbegin\n10000,1\nend\n", table, ".");
    RecordCollectingSink sink;
    CalculateResistorValue(inputs, table, Point, sink);
    ASSERT_FALSE(sink.Records.empty());
    ResultsModel model(Point);
    model.Clear({table.RangeNames().begin(), table.RangeNames().end()});
    model.ShowBest(RankedInPlace(sink.Records), sink.Records.size());
    const auto tip = [&](int row, RecordColumn column) {
        return model.data(model.index(row, model.ColumnOf(column)), Qt::ToolTipRole).toString();
    };
    for (int row = 0; row < model.rowCount(); ++row) {
        const ResultRecord& record = model.RecordAt(row);
        const QString first = record.Parts[0].Value == 5000 ? "Range: E24, 5%" : "Range: (no name)";
        EXPECT_EQ(tip(row, RecordColumn::R1), first) << row;
        EXPECT_EQ(tip(row, RecordColumn::R1Tol), first) << row;
        EXPECT_EQ(tip(row, RecordColumn::R3), "Fixed value") << row;
        EXPECT_EQ(tip(row, RecordColumn::Nominal), QString()) << row;
        EXPECT_EQ(model.data(model.index(row, model.ColumnOf(RecordColumn::R1)), Qt::DisplayRole).toString(),
                  record.Parts[0].Value == 5000 ? "5,000.00" : "10,000.00");
    }
}

TEST(ResultsModel, HeaderSortOrdersByTheColumnAndTiesStayBestFirst)
{
    ResultsModel model(Point);
    model.ShowBest(RankedInPlace(SeriesRecords()), 16);
    model.sort(model.ColumnOf(RecordColumn::Nominal), Qt::DescendingOrder);
    EXPECT_EQ(model.SortColumn(), model.ColumnOf(RecordColumn::Nominal));
    EXPECT_EQ(Cell(model, 0, RecordColumn::Nominal), QStringLiteral("3,000.000"));
    EXPECT_EQ(model.RecordAt(0).SearchOrder, 10u);
    for (int row = 1; row < model.rowCount(); ++row)
        EXPECT_GE(model.RecordAt(row - 1).Nominal, model.RecordAt(row).Nominal);
    model.SortBy(std::nullopt, Qt::AscendingOrder);
    EXPECT_EQ(model.RecordAt(0).SearchOrder, 7u);
}

TEST(ResultsModel, HidingEquivalentOrderingsKeepsTheFirstFoundOfEachChoice)
{
    ResultsModel model(Point);
    model.ShowBest(RankedInPlace(SeriesRecords()), 16);
    model.SetHideEquivalents(true);
    // Four parts: four pairs of a part with itself and six pairs of two parts.
    ASSERT_EQ(model.rowCount(), 10);
    EXPECT_EQ(model.RecordAt(0).SearchOrder, 7u);
    // The search finds R1 at list position i with R2 at j as 4 i + j: of two orderings
    // the one with i <= j comes first.
    for (const std::uint64_t order : ShownOrders(model))
        EXPECT_LE(order / 4, order % 4) << "found as " << order;
    model.SetHideEquivalents(false);
    EXPECT_EQ(model.rowCount(), 16);
}

TEST(ResultsModel, CopiedRowsAreTabSeparatedWithAHeadingLine)
{
    ResultsModel model(Point);
    model.ShowBest(RankedInPlace(SeriesRecords()), 16);
    const QStringList lines = model.RowsAsTsv({1, 0}).split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 4);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Arrangement\tR1 (Ω)\tR1 tol (%)\tR2 (Ω)\t")));
    // In the table's order: the parts, then the worst error and the nominal, low and high
    // deviations, then the figures.
    EXPECT_TRUE(lines[1].startsWith(
        QStringLiteral("2R S\t1200.00\t1.00\t1000.00\t1.00\t\t\t1.000\t0.000\t-1.000\t1.000\t2200.000\t2200.000\t")))
        << lines[1].toStdString();
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("2R S\t1000.00\t1.00\t1200.00\t1.00\t"))) << lines[2].toStdString();
    EXPECT_EQ(lines[3], QString());
    EXPECT_EQ(lines[0].count(QLatin1Char('\t')), lines[1].count(QLatin1Char('\t')));
}

TEST(ResultsModel, DeviationCellsAreTintedByHowCloseTheyComeToTheLimit)
{
    ResultsModel model(Point);
    model.ShowBest(RankedInPlace(SeriesRecords()), 16);
    const int worst = model.ColumnOf(RecordColumn::WorstError);
    const auto tint = [&](int row) {
        return model.data(model.index(row, worst), Qt::BackgroundRole).value<QBrush>().color();
    };
    const QColor best = tint(0), last = tint(model.rowCount() - 1);
    EXPECT_GT(best.hueF(), last.hueF());
    EXPECT_FALSE(model.data(model.index(0, model.ColumnOf(RecordColumn::R1)), Qt::BackgroundRole).isValid());
}

TEST(ResultsModel, ClearEmptiesTheTableForTheNextSearch)
{
    ResultsModel model(Point);
    model.ShowBest(RankedInPlace(SeriesRecords()), 16);
    model.Clear();
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.Found(), 0u);
}

}  // namespace
}  // namespace zarvell::testing
