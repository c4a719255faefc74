/*
 * Drives the calculator window by its widget names to check the yield feature from end to end.
 * Fields are set first, Calculate runs the search, and the outcome is then read from the results
 * model, the text view, the exported file or the plot's geometry. An option changed after a search
 * is followed by another Calculate before its effect on the rows is checked. The state of the
 * buttons, in contrast, is expected to change at once, without a search.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QFile>
#include <QTableView>

#include "app/results/plot_view.h"
#include "app/results/results_area.h"
#include "app/results/results_model.h"
#include "window_fixture.h"

namespace zarvell::testing {
namespace {

class YieldTest : public WindowTest {
protected:
    [[nodiscard]] const ResultsModel& Model() const { return Find<ResultsArea>("ResultsArea")->Model(); }

    // The row of the two-resistor combination r1 over r2, or -1.
    [[nodiscard]] int RowOf(double r1, double r2) const
    {
        // Values are compared exactly, which works for whole numbers such as 47 and 16 because a
        // double holds them without rounding. The order counts: 47 over 16 does not match a row of
        // 16 over 47.
        for (int row = 0; row < Model().rowCount(); ++row) {
            const ResultRecord& record = Model().RecordAt(row);
            if (record.PartCount == 2 && record.Parts[0].Value == r1 && record.Parts[1].Value == r2)
                return row;
        }
        return -1;
    }
};

// The table gains the column, every row with its share; the export gets it as well.
TEST_F(YieldTest, EstimateYieldAddsTheYieldColumnWithEachRowsShare)
{
    Memo("mResistors")->setPlainText(QStringLiteral("begin\n1000,5\n2200,1\n4700,1\n10000,5\nend\n"));
    const ResultsModel& model = Model();
    Calculate("btnDivCalc");
    ASSERT_GT(model.rowCount(), 0);
    // ColumnOf answers BestFirst for a column the table does not have, so this says there is no
    // yield column yet.
    EXPECT_EQ(model.ColumnOf(RecordColumn::YieldPercent), ResultsModel::BestFirst);

    Click("DividerYield");
    Calculate("btnDivCalc");
    ASSERT_GT(model.rowCount(), 0);
    const int yield = model.ColumnOf(RecordColumn::YieldPercent);
    ASSERT_NE(yield, ResultsModel::BestFirst);
    EXPECT_EQ(model.headerData(yield, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Yield %"));
    for (int row = 0; row < model.rowCount(); ++row) {
        SCOPED_TRACE(row);
        const double share = model.RecordAt(row).YieldPercent;
        // Stops at the first row without a usable figure, as the range checks below mean nothing
        // for it.
        ASSERT_TRUE(std::isfinite(share));
        EXPECT_GT(share, 0.0);
        EXPECT_LE(share, 100.0);
        EXPECT_FALSE(model.data(model.index(row, yield), Qt::DisplayRole).toString().isEmpty());
    }

    const QString path = SettingsDir.filePath(QStringLiteral("yield.csv"));
    // The answer is queued before the action runs, because the action asks for the file name while
    // it is being triggered.
    Platform.SaveAnswers.push_back(path);
    Action("ExportResults")->trigger();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // readLine keeps the line ending, so this also pins CRLF and the place of yield_pct as the
    // last heading.
    EXPECT_TRUE(file.readLine().endsWith(",yield_pct\r\n"));
}

// 47 over 16 at 1 % gives 0.08 % .. 3.11 % about 0.25: its worst case fails a 2 %
// tolerance, yet more than half of its builds pass, so a minimum yield of 50 % lists it.
TEST_F(YieldTest, AMinimumYieldListsACombinationWhoseWorstCaseFails)
{
    // 16 / (47 + 16) is 0.25397, which is 1.59 % above 0.25. The nominal value thus passes a 2 %
    // tolerance while the worst high, 3.11 %, does not. The resistor list is left as the window
    // opened with it.
    Field("rceDiv_Ratio")->SetValue(0.25);
    Field("rceDiv_Tol")->SetValue(2);
    Calculate("btnDivCalc");
    ASSERT_GT(Model().rowCount(), 0);
    EXPECT_EQ(RowOf(47, 16), -1) << "the worst case alone does not list it";

    Field("DividerMinYield")->SetValue(50);
    Calculate("btnDivCalc");
    const int row = RowOf(47, 16);
    ASSERT_NE(row, -1);
    const ResultRecord& record = Model().RecordAt(row);
    EXPECT_GT(record.HighDeviation, 2.0);
    EXPECT_GE(record.YieldPercent, 50.0);
    // Some builds must fail, since the worst high lies beyond the tolerance.
    EXPECT_LT(record.YieldPercent, 100.0);
    EXPECT_NE(Model().ColumnOf(RecordColumn::YieldPercent), ResultsModel::BestFirst);
    bool lineShown = false;
    // Both values have to stand in the same line; finding them in two different lines would prove
    // nothing.
    for (const std::string& line : Lines("mResults"))
        lineShown = lineShown || (line.find("R1 =        47.00") != std::string::npos &&
                                  line.find("R2 =        16.00") != std::string::npos);
    EXPECT_TRUE(lineShown);
}

// The spread of the parts has a say only while a yield is worked out.
TEST_F(YieldTest, UniformPartsIsEnabledWhileAYieldIsWorkedOut)
{
    // The three calculators name their widgets alike, so the prefix is all that differs. Either
    // the yield box or a minimum above 0 enables the button on its own, and each is undone before
    // the next is tried.
    for (const char* prefix : {"Divider", "Psu", "Value"}) {
        SCOPED_TRACE(prefix);
        const std::string name(prefix);
        QAbstractButton* uniform = Button(name + "YieldUniform");
        EXPECT_FALSE(uniform->isEnabled());
        Click(name + "Yield");
        EXPECT_TRUE(uniform->isEnabled());
        Click(name + "Yield");
        EXPECT_FALSE(uniform->isEnabled());
        Field(name + "MinYield")->SetValue(90);
        EXPECT_TRUE(uniform->isEnabled());
        Field(name + "MinYield")->SetValue(0);
        EXPECT_FALSE(uniform->isEnabled());
    }
}

// The selected row's builds stand in its band as a histogram along the plot's scale; no
// other row has one, and without a yield there is none.
TEST_F(YieldTest, ThePlotSpreadsTheSelectedRowsBuildsInItsBand)
{
    ResultsArea& area = *Find<ResultsArea>("ResultsArea");
    // A fixed rectangle keeps the geometry independent of the widget's real size and of the tab
    // that is showing.
    const QRectF room(0, 0, 900, 600);
    Field("rceDiv_Ratio")->SetValue(0.25);
    Field("rceDiv_Tol")->SetValue(2);
    Calculate("btnDivCalc");
    area.Table().selectRow(1);
    EXPECT_TRUE(area.Plot().Geometry(room).SpreadBars().empty());

    Click("DividerYield");
    Calculate("btnDivCalc");
    area.Table().selectRow(1);
    const PlotGeometry geometry = area.Plot().Geometry(room);
    // SpreadRow counts from the first row the plot shows, not from the table's first: with
    // FirstRow 0, table row 1 is plot row 1.
    ASSERT_EQ(geometry.Data().SpreadRow, 1 - geometry.Data().FirstRow);
    const std::vector<QRectF> bars = geometry.SpreadBars();
    ASSERT_GT(bars.size(), 3u);
    const QRectF band = geometry.BandOf(geometry.Data().SpreadRow);
    for (const QRectF& bar : bars) {
        EXPECT_TRUE(band.contains(bar)) << bar.top() << " " << bar.bottom();
        // Half a pixel is allowed at either side for bars that end on the plot's border.
        EXPECT_GE(bar.left(), geometry.PlotArea().left() - 0.5);
        EXPECT_LE(bar.right(), geometry.PlotArea().right() + 0.5);
    }
    // The assertion on the number of bars above guarantees an element to dereference here.
    const double tallest = std::max_element(bars.begin(), bars.end(), [](const QRectF& a, const QRectF& b) {
                               return a.height() < b.height();
                           })->height();
    // Heights are scaled to the fullest bar, which takes the whole band but for 2 pixels.
    EXPECT_NEAR(tallest, band.height() - 2, 1e-9);
}

}  // namespace
}  // namespace zarvell::testing
