/*
 * Drives the main window through its named fields and buttons to test the voltage, power and
 * temperature checks that go with a calculation. The tests set fields, press a tab's calculate
 * button, then read either the results memo or the table model of the results area. A refused
 * calculation shows up as one error line and an empty model, an accepted one as rows, with power
 * columns when a voltage was given. Values stay in the fields from one step to the next inside a
 * test, so the order of the steps matters.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QTableView>
#include <QTest>

#include "app/results/results_area.h"
#include "app/results/results_model.h"
#include "window_fixture.h"

namespace zarvell::testing {
namespace {

// A lowest temperature above the highest flags both fields; putting it right clears the flag.
TEST_F(WindowTest, ALowestTemperatureAboveTheHighestIsFlagged)
{
    Field("DividerTempMin")->SetValue(90);
    Field("DividerTempMax")->SetValue(70);
    EXPECT_FALSE(Field("DividerTempMin")->toolTip().isEmpty());
    EXPECT_FALSE(Field("DividerTempMax")->toolTip().isEmpty());
    EXPECT_EQ(Field("DividerTempMax")->palette().color(QPalette::Text), QColor(Qt::red));
    // The highest temperature alone changes here, yet the lowest one's tooltip must go too, so
    // this edit has to refresh both fields.
    Field("DividerTempMax")->SetValue(125);
    EXPECT_TRUE(Field("DividerTempMin")->toolTip().isEmpty());
    EXPECT_NE(Field("DividerTempMax")->palette().color(QPalette::Text), QColor(Qt::red));
}

// Calculate writes the one line zarvell-cli prints and searches nothing; a limit smaller
// than the field's last decimal is held whole, so it is still a limit.
TEST_F(WindowTest, ADesignCheckThatCannotApplyStopsCalculate)
{
    const ResultsModel& model = Find<ResultsArea>("ResultsArea")->Model();
    Field("ValueMaxPower")->SetValue(0.00004);
    EXPECT_EQ(Field("ValueMaxPower")->Value(), 0.00004);
    Calculate("btnResValue");
    EXPECT_EQ(Lines("mResults"), std::vector<std::string>{"Error - Max power needs the voltage across the resistors"});
    EXPECT_EQ(model.rowCount(), 0);
    Field("ValueVoltage")->SetValue(5);
    // The voltage answers the first error, so the next check is reached: 90 is above the highest
    // temperature's starting 25.
    Field("ValueTempMin")->SetValue(90);
    Calculate("btnResValue");
    EXPECT_EQ(Lines("mResults"), std::vector<std::string>{"Error - Min temperature is higher than max"});
    Field("ValueTempMax")->SetValue(100);
    Calculate("btnResValue");
    EXPECT_EQ(Lines("mResults").front(), "The following acceptable results were found:");
}

TEST_F(WindowTest, TheDesignChecksStartOffAndAddNoPowerColumns)
{
    for (const char* name : {"DividerInputVoltage", "DividerMaxPower", "DividerTcr", "PsuMinDividerCurrent",
                             "PsuMaxPower", "ValueVoltage", "ValueTcr"})
        EXPECT_EQ(Field(name)->Value(), 0) << name;
    EXPECT_EQ(Field("PsuTempMin")->Value(), 25);
    EXPECT_EQ(Field("ValueTempMax")->Value(), 25);
    Calculate("btnDivCalc");
    const ResultsModel& model = Find<ResultsArea>("ResultsArea")->Model();
    ASSERT_GT(model.rowCount(), 0);
    // ColumnOf gives BestFirst for a column the model does not have, which is why the next test
    // rules it out before using the index.
    EXPECT_EQ(model.ColumnOf(RecordColumn::P1Power), ResultsModel::BestFirst);
}

// 10k/10k at 1 % with 10 V across: at most 100 × 9900 / 19800² = 1/396 W in each part.
TEST_F(WindowTest, AVoltageShowsEachPartsWorstPowerAndTheExportHasItsColumns)
{
    Memo("mResistors")->setPlainText(QStringLiteral("begin\n10000,1\nend\n"));
    Field("DividerInputVoltage")->SetValue(10);
    Calculate("btnDivCalc");
    const ResultsModel& model = Find<ResultsArea>("ResultsArea")->Model();
    ASSERT_EQ(model.rowCount(), 1);
    const int p1 = model.ColumnOf(RecordColumn::P1Power);
    ASSERT_NE(p1, ResultsModel::BestFirst);
    EXPECT_EQ(model.headerData(p1, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("P1"));
    // 1/396 W is about 0.00252525 W, shown to four digits; the next line compares the unrounded
    // number.
    EXPECT_EQ(model.data(model.index(0, p1), Qt::DisplayRole).toString(), QStringLiteral("2.525 mW"));
    EXPECT_DOUBLE_EQ(model.RecordAt(0).PartPower[1], 1.0 / 396);

    const QString path = SettingsDir.filePath(QStringLiteral("powers.csv"));
    // The answer has to be queued before the action is triggered, so that the export finds its
    // path waiting.
    Platform.SaveAnswers.push_back(path);
    Action("ExportResults")->trigger();
    QFile file(path);
    // Opened without the Text flag, so the line keeps its carriage return and the whole ending can
    // be compared.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readLine().endsWith(",search_order,p1_w,p2_w,p3_w,r1_range,r2_range,r3_range\r\n"));
}

}  // namespace
}  // namespace zarvell::testing
