/*
 * Exercises the results area below the calculators, where one search feeds a text view, a table
 * and a plot at tabs 0, 1 and 2. The tests fill in a resistor list, run Calculate and then check
 * that the views, the clipboard, the exports and the status line agree with the results model. The
 * table leads: its sort order, scroll position and selection decide what is copied, exported and
 * plotted. Dialog answers are queued in Platform before the action that asks for them, and
 * restarts are played by destroying the window and opening another.
 */
#include <sys/stat.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QImage>
#include <QProcess>
#include <QScrollBar>
#include <QStyle>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>

#include "app/results/plot_view.h"
#include "app/results/results_area.h"
#include "app/results/results_model.h"
#include "library/number_format.h"
#include "records/plot_figures.h"
#include "window_fixture.h"

namespace zarvell::testing {
namespace {

// Adds to the window fixture a taller window, two ready-made searches and short ways to read cells
// and files.
class ResultsAreaTest : public WindowTest {
protected:
    // Taller than the first start on the test's small screen, so that the table and the
    // plot have room for a few rows whatever the calculator tab above them needs.
    void SetUp() override
    {
        // The base class comes first: Area() needs the window it opens.
        WindowTest::SetUp();
        const int resultsHeight = Area().height();
        Form->resize(Form->width(), Form->height() + 200);
        // The layout follows a resize only once events have run, hence the wait. All 200 pixels
        // must reach the results area. A failure here keeps the test's body from running.
        ASSERT_TRUE(Eventually([&] { return Area().height() == resultsHeight + 200; })) << Area().height();
    }

    // The divider's 2R search at 10 % over a short list: a dozen combinations.
    void SearchDivider()
    {
        Memo("mResistors")->setPlainText(QStringLiteral("begin\n1000,1\n1200,1\n1500,5\n2200,1\n2700,2\nend\n"));
        // Wide enough for the five values to give the more than five rows that tests ask for.
        Field("rceDiv_Tol")->SetValue(40);
        Calculate("btnDivCalc");
    }

    // Looked up on each call because some tests destroy the window and open a new one; a stored
    // reference would then dangle.
    ResultsArea& Area() const { return *Find<ResultsArea>("ResultsArea"); }
    QTableView& Table() const { return *Find<QTableView>("ResultsTable"); }
    QString StatusText() const { return StatusLine(); }
    QString TempPath(const QString& name) const { return SettingsDir.filePath(name); }

    // A 3R S P search over two named ranges with 10 V across: R2 and R3 trade places, the
    // table has the powers and the ranges, and more rows than a screen holds.
    void SearchNamedRangesWithPower()
    {
        Memo("mResistors")->setPlainText(QString::fromUtf8(NamedRangesList));
        Click("rbDiv3RSP");
        Field("rceDiv_Tol")->SetValue(20);
        // The voltage across the divider is what the powers in the parts are worked out from.
        Field("DividerInputVoltage")->SetValue(10);
        Calculate("btnDivCalc");
    }

    // The second name contains a comma and a space, so it also tries the quoting. Values up to
    // 2200 belong to the first range and values from 2700 to the second, which lets a test tell a
    // part's range from its value.
    static constexpr const char* NamedRangesList = "begin \"metal film\"\n1000,1\n1200,1\n1500,1\n1800,1\n2200,1\nend\n"
                                                   "begin \"drawer, 5 %\"\n2700,5\n3300,5\n3900,5\n4700,5\nend\n";

    // Shows the table and waits for its layout.
    void ShowTable() const
    {
        Area().setCurrentIndex(1);
        // A failed assertion leaves only this helper, and the calling test goes on. The height
        // asked for makes sure that rows are really in view.
        ASSERT_TRUE(Eventually([&] { return Table().isVisible() && Table().viewport()->height() > 100; }));
    }

    QString CellText(int row, RecordColumn column) const
    {
        // The column is found by its field, as the table's order is not the files' order.
        const ResultsModel& model = Area().Model();
        return model.data(model.index(row, model.ColumnOf(column)), Qt::DisplayRole).toString();
    }

    // A count as the status line writes it: "1,458".
    static QString Counted(double count) { return QString::fromStdString(FormatLine("%1.0n", {count}, {".", ","})); }

    static QByteArray Bytes(const QString& path)
    {
        // A file that cannot be opened gives an empty array. Tests that compare two files
        // therefore check the contents of one of them first.
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

TEST_F(ResultsAreaTest, TextIsTheDefaultViewAndTheTableHoldsOneRowPerLine)
{
    SearchDivider();
    EXPECT_EQ(Area().currentIndex(), 0);
    // Two of the text's lines are not results.
    const std::size_t lines = Lines("mResults").size() - 2;
    ASSERT_GT(lines, 5u);
    EXPECT_EQ(Area().Model().rowCount(), static_cast<int>(lines));
    // At 2000 pixels the height does not limit the plot, which leaves the number of rows or
    // MaxRows as the bound.
    EXPECT_EQ(Area().Plot().Data(QRectF(0, 0, 900, 2000)).Rows.size(), std::min<std::size_t>(lines, PlotView::MaxRows));
    // The time differs from run to run, so only its form with two decimals is checked.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^%1 combinations found in \\d+\\.\\d\\d s$").arg(lines))
                    .match(StatusText())
                    .hasMatch())
        << StatusText().toStdString();
}

TEST_F(ResultsAreaTest, ASearchThatFindsNothingSaysWhatToDo)
{
    Memo("mResistors")->setPlainText(QStringLiteral("begin\n1000,1\nend\n"));
    // With 1000 as the only value, a 2R divider can give just 1000 / 2000 = 0.5, far from 0.1.
    Field("rceDiv_Ratio")->SetValue(0.1);
    Calculate("btnDivCalc");
    EXPECT_EQ(StatusText(), QStringLiteral("No combination passes: widen the tolerance or add values"));
    EXPECT_EQ(Area().Model().rowCount(), 0);
}

TEST_F(ResultsAreaTest, CtrlCCopiesTheSelectedRowsWithAHeading)
{
    SearchDivider();
    Area().setCurrentIndex(1);
    Table().setFocus();
    Table().selectRow(0);
    // Adds row 2 to the selection and leaves row 1 out, so the copy has to skip a row. A second
    // selectRow could replace the first.
    Table().selectionModel()->select(Area().Model().index(2, 0),
                                     QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QTest::keyClick(&Table(), Qt::Key_C, Qt::ControlModifier);
    const QStringList lines = QApplication::clipboard()->text().split(QLatin1Char('\n'));
    // A heading, two rows and the empty piece after the last line break.
    ASSERT_EQ(lines.size(), 4);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Arrangement\tR1 (Ω)\t")));
    // RowsAsTsv starts with a heading too, so the row itself is piece 1.
    EXPECT_EQ(lines[1], Area().Model().RowsAsTsv({0}).split(QLatin1Char('\n'))[1]);
    EXPECT_EQ(lines[2], Area().Model().RowsAsTsv({2}).split(QLatin1Char('\n'))[1]);
}

// The table puts first what a choice is made on; the rest follows in the files' order.
TEST_F(ResultsAreaTest, TheDecidingColumnsComeFirstAndFitALaptopScreen)
{
    Form->resize(1366, 740);
    SearchDivider();
    Area().setCurrentIndex(1);
    ASSERT_TRUE(Eventually([&] { return Table().isVisible(); }));
    using enum RecordColumn;
    const std::vector<RecordColumn> deciding{Arrangement, R1,         R1Tol,           R2,           R2Tol,        R3,
                                             R3Tol,       WorstError, NominalDeviation, LowDeviation, HighDeviation};
    const ResultsModel& model = Area().Model();
    // Also guards the comparison below, which reads as many entries of the shown columns as there
    // are deciding ones without checking for their end.
    ASSERT_EQ(model.columnCount(), static_cast<int>(ColumnsFor(RecordKind::Divider).size()));
    std::vector<RecordColumn> shown;
    for (int column = 0; column < model.columnCount(); ++column)
        shown.push_back(model.ColumnAt(column));
    EXPECT_TRUE(std::equal(deciding.begin(), deciding.end(), shown.begin()));
    std::vector<RecordColumn> rest(shown.begin() + static_cast<std::ptrdiff_t>(deciding.size()), shown.end());
    // The files' order with the deciding columns taken out; the table must show the others in just
    // this order.
    std::vector<RecordColumn> filesRest;
    for (const RecordColumn column : ColumnsFor(RecordKind::Divider))
        if (std::ranges::find(deciding, column) == deciding.end())
            filesRest.push_back(column);
    EXPECT_EQ(rest, filesRest);
    const QHeaderView& header = *Table().horizontalHeader();
    const int lastDeciding = static_cast<int>(deciding.size()) - 1;
    // The right edge of the last deciding column lies within the viewport, so all of them can be
    // read without scrolling sideways.
    EXPECT_LE(header.sectionViewportPosition(lastDeciding) + header.sectionSize(lastDeciding),
              Table().viewport()->width());
}

// Each heading has room for its text, and says in its tooltip what the column holds.
TEST_F(ResultsAreaTest, HeadingsAreNeverCutAndExplainThemselves)
{
    SearchDivider();
    Area().setCurrentIndex(1);
    const QHeaderView& header = *Table().horizontalHeader();
    // The style keeps this margin on both sides of a heading.
    const int margins = 2 * header.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header);
    const ResultsModel& model = Area().Model();
    for (int column = 0; column < model.columnCount(); ++column) {
        const QString heading = model.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
        const QString tip = model.headerData(column, Qt::Horizontal, Qt::ToolTipRole).toString();
        EXPECT_GE(header.sectionSize(column), header.fontMetrics().horizontalAdvance(heading) + margins)
            << heading.toStdString();
        // A tooltip longer than the heading does more than repeat it.
        EXPECT_GT(tip.size(), heading.size()) << heading.toStdString();
    }
    const int found = model.ColumnOf(RecordColumn::SearchOrder);
    EXPECT_EQ(model.headerData(found, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Found #"));
    EXPECT_TRUE(model.headerData(found, Qt::Horizontal, Qt::ToolTipRole).toString().startsWith(
        QStringLiteral("Place in search order")));
    EXPECT_TRUE(model.headerData(model.ColumnOf(RecordColumn::MinInputImpedance), Qt::Horizontal, Qt::ToolTipRole)
                    .toString()
                    .startsWith(QStringLiteral("Input impedance, minimum (Ω)")));
}

TEST_F(ResultsAreaTest, ExportWritesTheTableInItsOrderAsCsv)
{
    SearchDivider();
    // Largest R1 first, so the first exported row has to start with 2700, the largest value in the
    // list.
    Area().Model().sort(Area().Model().ColumnOf(RecordColumn::R1), Qt::DescendingOrder);
    const QString path = TempPath(QStringLiteral("results.csv"));
    Platform.SaveAnswers.push_back(path);
    Action("ExportResults")->trigger();
    const QList<QByteArray> rows = Bytes(path).split('\n');
    // One more for the heading and one for the empty piece after the last line break.
    ASSERT_EQ(rows.size(), Area().Model().rowCount() + 2);
    EXPECT_TRUE(rows[0].startsWith("arrangement,r1_ohm,r1_tol_pct,"));
    // The files keep their own column order, whatever the table's.
    EXPECT_TRUE(rows[0].contains(",r3_tol_pct,target,nominal,worst_low,worst_high,nominal_dev_pct,"));
    // The arrangement, then R1 with the tolerance of 2 that the list gives for 2700.
    EXPECT_TRUE(rows[1].startsWith("2R,2700,2,"));
    EXPECT_EQ(rows.back(), QByteArray());
    // A list of exactly one caption also shows that the dialog came up once.
    EXPECT_EQ(Platform.SaveCaptions, std::vector<QString>{QStringLiteral("Export Results")});
}

TEST_F(ResultsAreaTest, ExportNeverReplacesAFifo)
{
    SearchDivider();
    const QString fifo = TempPath(QStringLiteral("a fifo"));
    // A named pipe exists at the path but is no regular file, so writing results over it would
    // destroy something other than an old export.
    ASSERT_EQ(mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    Platform.SaveAnswers.push_back(fifo);
    // Even a user who agrees to overwriting must get the error.
    Platform.OverwriteAnswers.push_back(OverwriteAnswer::Ok);
    Action("ExportResults")->trigger();
    ASSERT_EQ(Platform.Errors.size(), 1u);
    EXPECT_TRUE(Platform.Errors.front().startsWith(QStringLiteral("Unable to write to "))) << Platform.Errors.front().toStdString();
    // isFile is false for a pipe and would turn true if a regular file had taken its place.
    EXPECT_FALSE(QFileInfo(fifo).isFile());
}

TEST_F(ResultsAreaTest, PlotIsSavedAsPngOrSvg)
{
    SearchDivider();
    Area().setCurrentIndex(2);
    // The answers are used up in order, one for each click, and the extension picks the format.
    Platform.SaveAnswers = {TempPath(QStringLiteral("plot.png")), TempPath(QStringLiteral("plot.svg"))};
    Find<QAbstractButton>("btnSavePlot")->click();
    Find<QAbstractButton>("btnSavePlot")->click();
    // A PNG file opens with the byte 0x89 and the letters PNG.
    EXPECT_TRUE(Bytes(TempPath(QStringLiteral("plot.png"))).startsWith("\x89PNG"));
    EXPECT_TRUE(Bytes(TempPath(QStringLiteral("plot.svg"))).contains("<svg"));
    EXPECT_TRUE(Platform.Errors.empty());
}

// A saved plot is the same whatever row the table has selected, and names its rows by
// their resistors.
TEST_F(ResultsAreaTest, ASavedPlotHasNoSelectionAndNamesItsRowsByTheirResistors)
{
    SearchDivider();
    Area().setCurrentIndex(2);
    // The order of the names must match the clicks below: SVG without and with a selection, then
    // PNG without and with one.
    Platform.SaveAnswers = {TempPath(QStringLiteral("plain.svg")), TempPath(QStringLiteral("selected.svg")),
                            TempPath(QStringLiteral("plain.png")), TempPath(QStringLiteral("selected.png"))};
    Find<QAbstractButton>("btnSavePlot")->click();
    Table().selectRow(0);
    Find<QAbstractButton>("btnSavePlot")->click();
    Table().clearSelection();
    // Clearing the selection leaves the current cell in place, so that is reset as well to get
    // back to an untouched table.
    Table().setCurrentIndex({});
    Find<QAbstractButton>("btnSavePlot")->click();
    Table().selectRow(0);
    Find<QAbstractButton>("btnSavePlot")->click();
    const QByteArray plain = Bytes(TempPath(QStringLiteral("plain.svg")));
    // Without this, two files that were never written would compare as equal.
    ASSERT_TRUE(plain.contains("<svg"));
    EXPECT_EQ(plain, Bytes(TempPath(QStringLiteral("selected.svg"))));
    // The PNG files are compared as decoded pixels, so differences in how they were packed do not
    // count.
    EXPECT_EQ(QImage(TempPath(QStringLiteral("plain.png"))), QImage(TempPath(QStringLiteral("selected.png"))));
    const PlotData data = Area().Plot().Data();
    ASSERT_GE(data.Rows.size(), 3u);
    for (std::size_t row = 0; row < data.Rows.size(); ++row) {
        const QString label = data.Rows[row].Label;
        EXPECT_TRUE(plain.contains(label.toUtf8())) << label.toStdString();
        // A label such as "1,000 / 2,200" splits into one text for each part.
        const QStringList values = label.split(QStringLiteral(" / "));
        const ResultRecord& record = Area().Model().RecordAt(static_cast<int>(row));
        ASSERT_EQ(values.size(), record.PartCount) << label.toStdString();
        for (int slot = 0; slot < record.PartCount; ++slot)
            EXPECT_EQ(QString(values[slot]).remove(QLatin1Char(',')).toDouble(),
                      record.Parts[static_cast<std::size_t>(slot)].Value)
                << label.toStdString();
    }
    EXPECT_TRUE(Platform.Errors.empty());
}

TEST_F(ResultsAreaTest, AClickOnThePlotSelectsTheRowInTheTable)
{
    SearchDivider();
    Area().setCurrentIndex(2);
    PlotView& plot = Area().Plot();
    // Built from the widget's own rectangle, so the centre of a band is also the place to click.
    const PlotGeometry geometry = plot.Geometry(QRectF(plot.rect()));
    // Band 3 exists only if the plot has room for four rows, one reason why SetUp makes the window
    // taller.
    QTest::mouseClick(&plot, Qt::LeftButton, {}, geometry.BandOf(3).center().toPoint());
    const QModelIndexList selected = Table().selectionModel()->selectedRows();
    ASSERT_EQ(selected.size(), 1);
    EXPECT_EQ(selected.front().row(), 3);
}

TEST_F(ResultsAreaTest, ViewSortAndHidingComeBackNextTime)
{
    // The view, the box and the sort are all set to something other than what a fresh start gives,
    // so a match afterwards shows they were restored.
    Area().setCurrentIndex(2);
    Find<QCheckBox>("cbHideEquivalents")->setChecked(true);
    SearchDivider();
    Area().Model().sort(Area().Model().ColumnOf(RecordColumn::WorstHigh), Qt::DescendingOrder);
    Form->close();
    // The old window is gone before the new one opens; the settings file is all that can carry the
    // state across.
    Form.reset();
    OpenWindow({".", ","});
    EXPECT_EQ(Area().currentIndex(), 2);
    EXPECT_TRUE(Find<QCheckBox>("cbHideEquivalents")->isChecked());
    EXPECT_TRUE(Area().Model().HidesEquivalents());
    // The sort is compared by field, not by the position of a column in the table.
    EXPECT_EQ(Area().Model().SortField(), RecordColumn::WorstHigh);
    EXPECT_EQ(Area().Model().SortOrder(), Qt::DescendingOrder);
}

TEST_F(ResultsAreaTest, AFileWithoutTheNewKeysStartsWithTheText)
{
    Area().setCurrentIndex(1);
    // Changes the hiding and the view first, so that falling back to the defaults can be told
    // apart from remembering them.
    Find<QCheckBox>("cbHideEquivalents")->setChecked(true);
    Form->close();
    Form.reset();
    QFile file(SettingsPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    file.close();
    QList<QByteArray> kept;
    // Dropping the lines that begin with Results leaves a settings file that knows nothing of this
    // area.
    for (const QByteArray& line : text.split('\n'))
        if (!line.startsWith("Results"))
            kept.push_back(line);
    // The file is written anew from its start, as the kept text is shorter than what was there.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(kept.join('\n'));
    file.close();
    OpenWindow({".", ","});
    EXPECT_EQ(Area().currentIndex(), 0);
    EXPECT_FALSE(Area().Model().HidesEquivalents());
    // BestFirst in place of a column means the table keeps the search's own ranking.
    EXPECT_EQ(Area().Model().SortColumn(), ResultsModel::BestFirst);
    EXPECT_EQ(Field("rceDiv_Ratio")->Value(), 0.5);
}

// One combination of file name and chosen type with the format expected; the name becomes part of
// the test's name.
struct ExportCase {
    const char* Name;
    const char* File;
    const char* Type;  // empty: the dialog's first
    bool Json;
};

// Joins the fixture's searches and readers with a row from the table of cases below.
class ExportChoice : public ResultsAreaTest, public ::testing::WithParamInterface<ExportCase> {};

TEST_P(ExportChoice, WritesTheFormatTheNameOrTheTypeAsks)
{
    SearchDivider();
    const ExportCase& row = GetParam();
    const QString path = TempPath(QString::fromUtf8(row.File));
    Platform.SaveAnswers.push_back(path);
    // An answer is queued only when the case names a type.
    if (*row.Type)
        Platform.TypeAnswers.push_back(QString::fromUtf8(row.Type));
    Action("ExportResults")->trigger();
    EXPECT_EQ(Platform.OfferedTypes,
              std::vector<QString>{QStringLiteral("CSV files (*.csv);;JSON files (*.json);;All files (*)")});
    const QByteArray bytes = Bytes(path);
    // Both beginnings are checked for each case, so a file that is neither format fails in either
    // direction.
    EXPECT_EQ(bytes.startsWith("[\n{\"arrangement\":"), row.Json) << bytes.left(40).toStdString();
    EXPECT_EQ(bytes.startsWith("arrangement,r1_ohm,"), !row.Json) << bytes.left(40).toStdString();
}

// A .json or .csv extension wins over the chosen type. For another extension the type decides:
// results.txt becomes JSON with the JSON type and CSV with all files.
INSTANTIATE_TEST_SUITE_P(
    Names, ExportChoice,
    ::testing::Values(ExportCase{"results json is json", "results.json", "", true},
                      ExportCase{"results csv is csv", "results.csv", "", false},
                      ExportCase{"a csv name with json chosen is csv", "results.csv", "JSON files (*.json)", false},
                      ExportCase{"another extension with json chosen is json", "results.txt", "JSON files (*.json)",
                                 true},
                      ExportCase{"another extension with all files chosen is csv", "results.txt", "All files (*)",
                                 false}),
    ByRowName());

// The window's JSON is zarvell-cli's, byte for byte: the same columns, names and figures,
// best first.
TEST_F(ResultsAreaTest, AJsonExportIsWhatZarvellCliWrites)
{
    // No column is sorted here, so the window exports best first, as the command line does.
    SearchNamedRangesWithPower();
    const QString list = TempPath(QStringLiteral("named.reslist"));
    QFile listFile(list);
    ASSERT_TRUE(listFile.open(QIODevice::WriteOnly));
    // The very text typed into the window goes to the command line, so both search the same list.
    listFile.write(NamedRangesList);
    // Closing flushes the list to disk before the other process reads it.
    listFile.close();
    const QString path = TempPath(QStringLiteral("results.json"));
    Platform.SaveAnswers.push_back(path);
    Action("ExportResults")->trigger();

    QProcess cli;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Fixes the locale of the child process, so its figures do not depend on the machine's
    // settings.
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    cli.setProcessEnvironment(environment);
    // These options repeat what SearchNamedRangesWithPower sets in the window: 3R S P, tolerance
    // 20 and 10 V. A change to one needs the same change to the other. The limit of 100000 is
    // there so that the list is not cut short.
    cli.start(QStringLiteral(ZARVELL_CLI_PATH),
              {QStringLiteral("divider"), QStringLiteral("--list"), list, QStringLiteral("--arrangement"),
               QStringLiteral("3RSP"), QStringLiteral("--ratio"), QStringLiteral("0.5"), QStringLiteral("--tol"),
               QStringLiteral("20"), QStringLiteral("--vin"), QStringLiteral("10"), QStringLiteral("--best"),
               QStringLiteral("100000"), QStringLiteral("--format"), QStringLiteral("json")});
    // The limit is in milliseconds, one minute.
    ASSERT_TRUE(cli.waitForFinished(60000));
    const QByteArray expected = cli.readAllStandardOutput();
    // Makes sure the command line really produced rows with range names before its output is used
    // as the measure.
    ASSERT_TRUE(expected.contains("\"r1_range\":\"metal film\"")) << expected.left(400).toStdString();
    EXPECT_EQ(Bytes(path), expected);
}

// The table names the range each part came from, in its cells and in what Ctrl+C copies,
// and shows the powers in the unit that suits them, right after the deciding columns.
TEST_F(ResultsAreaTest, RangesAndPowersAreFilledInTheTableAndInACopy)
{
    SearchNamedRangesWithPower();
    const ResultsModel& model = Area().Model();
    ASSERT_GT(model.rowCount(), 0);
    for (int row = 0; row < model.rowCount(); ++row) {
        const ResultRecord& record = model.RecordAt(row);
        EXPECT_EQ(CellText(row, RecordColumn::R1Range),
                  record.Parts[0].Value < 2500 ? QStringLiteral("metal film") : QStringLiteral("drawer, 5 %"))
            << row;
        // One to three digits before the point: "12.00 mW" passes, while the same power written as
        // 12000 µW does not.
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{1,3}\\.\\d+ (µW|mW|W)$"))
                        .match(CellText(row, RecordColumn::P1Power))
                        .hasMatch())
            << CellText(row, RecordColumn::P1Power).toStdString();
    }
    // P1 stands directly behind the last of the deciding columns, and the powers come before the
    // place in search order.
    EXPECT_EQ(model.ColumnOf(RecordColumn::P1Power), model.ColumnOf(RecordColumn::HighDeviation) + 1);
    EXPECT_LT(model.ColumnOf(RecordColumn::P3Power), model.ColumnOf(RecordColumn::SearchOrder));

    ShowTable();
    Table().setFocus();
    Table().selectRow(0);
    QTest::keyClick(&Table(), Qt::Key_C, Qt::ControlModifier);
    const QStringList lines = QApplication::clipboard()->text().split(QLatin1Char('\n'));
    ASSERT_GE(lines.size(), 2);
    const QStringList heading = lines[0].split(QLatin1Char('\t'));
    const QStringList cells = lines[1].split(QLatin1Char('\t'));
    // Each cell must have a heading, since cells are looked up below by the position of theirs.
    ASSERT_EQ(heading.size(), cells.size());
    // Finds a copied cell by its heading, so the check does not depend on the order of the
    // columns.
    const auto cellUnder = [&](const QString& name) { return cells[heading.indexOf(name)]; };
    EXPECT_EQ(cellUnder(QStringLiteral("R1 range")), CellText(0, RecordColumn::R1Range));
    // The copy gives the power in plain watts, whatever unit the cell shows. The margin is
    // relative, for the rounding of the written figure: 0.025 W may be off by 0.0000125 W.
    const double power = model.RecordAt(0).PartPower[0];
    EXPECT_NEAR(cellUnder(QStringLiteral("P1 (W)")).toDouble(), power, power * 5e-4);
}

// Whatever the last search's table was scrolled to, a new one shows its best row at the
// top, in the order the user chose for the table.
TEST_F(ResultsAreaTest, ANewCalculateShowsTheFirstRowAndKeepsTheSort)
{
    SearchNamedRangesWithPower();
    ShowTable();
    // Enough rows that scrolling to the bottom really takes the first ones out of view.
    ASSERT_GT(Area().Model().rowCount(), 100);
    Area().Model().sort(Area().Model().ColumnOf(RecordColumn::R1), Qt::DescendingOrder);
    Table().scrollToBottom();
    // rowAt(0) is the row at the top edge of the viewport; above 50, the table has clearly moved.
    ASSERT_GT(Table().rowAt(0), 50);
    // A wider tolerance makes this a different search, not a repeat of the last one.
    Field("rceDiv_Tol")->SetValue(25);
    Calculate("btnDivCalc");
    EXPECT_EQ(Table().verticalScrollBar()->value(), 0);
    EXPECT_EQ(Table().rowAt(0), 0);
    EXPECT_EQ(Area().Model().SortField(), RecordColumn::R1);
    EXPECT_EQ(Area().Model().SortOrder(), Qt::DescendingOrder);
    // The arrow in the header has to agree with the model, or the table would claim an order it
    // does not have.
    EXPECT_EQ(Table().horizontalHeader()->sortIndicatorSection(), Area().Model().ColumnOf(RecordColumn::R1));
}

// 3R S P finds each choice of R2 and R3 in both orders; hiding one of them, the status
// line says how many rows the table shows, and says it no more once they show again.
TEST_F(ResultsAreaTest, TheStatusSaysHowManyRowsShowWhenOrderingsAreHidden)
{
    // Set before the search, so the first status line already has to count the hidden rows.
    Find<QCheckBox>("cbHideEquivalents")->setChecked(true);
    SearchNamedRangesWithPower();
    const ResultsModel& model = Area().Model();
    // Kept includes the rows that are hidden; fewer rows in the table prove that some of them are.
    ASSERT_LT(static_cast<std::size_t>(model.rowCount()), model.Kept());
    // The first number is what the search found and the second what the table shows.
    const QRegularExpression hidden(QStringLiteral("^%1 combinations found, %2 shown, in \\d+\\.\\d\\d s$")
                                        .arg(Counted(static_cast<double>(model.Found())))
                                        .arg(Counted(model.rowCount())));
    EXPECT_TRUE(hidden.match(StatusText()).hasMatch()) << StatusText().toStdString();
    // No Calculate follows: the box alone must bring back the rows and rewrite the status line.
    Find<QCheckBox>("cbHideEquivalents")->setChecked(false);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^%1 combinations found in \\d+\\.\\d\\d s$")
                                       .arg(Counted(static_cast<double>(model.Found()))))
                    .match(StatusText())
                    .hasMatch())
        << StatusText().toStdString();
}

// The plot shows the rows the table has in view, from its first, follows the table's
// selection within them, and says which rows they are.
TEST_F(ResultsAreaTest, ThePlotFollowsTheTablesScrollingAndSelection)
{
    SearchNamedRangesWithPower();
    ShowTable();
    const int total = Area().Model().rowCount();
    Table().scrollTo(Area().Model().index(60, 0), QAbstractItemView::PositionAtTop);
    const int first = Table().rowAt(0);
    ASSERT_EQ(first, 60);
    // The count includes a last row that is only partly visible: with row 60 at the top and row 69
    // at the bottom edge it is 10.
    const int inView = Table().rowAt(Table().viewport()->height() - 1) - first + 1;

    // Kept low on purpose, so that the plot holds fewer rows than the table and has to choose
    // which to show.
    const QRectF area(0, 0, 800, 140);
    const PlotData data = Area().Plot().Data(area);
    ASSERT_FALSE(data.Rows.empty());
    ASSERT_LT(static_cast<int>(data.Rows.size()), inView) << "the plot must fit fewer rows than the table shows";
    EXPECT_EQ(data.FirstRow, first);
    // One past the last plotted row counted from 0, which is also that row's number counted from
    // 1. Five rows from row 60 give 65, and the note reads rows 61–65.
    const int last = first + static_cast<int>(data.Rows.size());
    EXPECT_EQ(data.Note.toStdString(), QStringLiteral("rows %1–%2 of %3").arg(first + 1).arg(last).arg(total).toStdString());
    EXPECT_EQ(data.Rows.front().Label.toStdString(), PlotPartsLabel(Area().Model().RecordAt(first), {".", ","}));

    // The last row wholly in view: selecting it leaves the table where it is.
    Table().selectRow(first + inView - 2);
    ASSERT_EQ(Table().rowAt(0), first);
    const PlotData selected = Area().Plot().Data(area);
    // The plot has moved down just far enough to end with the selected row: in the same example,
    // one past row 68 is 69, which is 60 + 10 - 1.
    EXPECT_EQ(selected.FirstRow + static_cast<int>(selected.Rows.size()), first + inView - 1);

    Area().setCurrentIndex(2);
    PlotView& plot = Area().Plot();
    ASSERT_TRUE(Eventually([&] { return plot.isVisible(); }));
    // Taken before the click and kept, so that the rows shown afterwards can be compared with it.
    const PlotGeometry geometry = plot.Geometry(QRectF(plot.rect()));
    ASSERT_GE(geometry.ShownRows(), 2);
    QTest::mouseClick(&plot, Qt::LeftButton, {}, geometry.BandOf(1).center().toPoint());
    // Band 1 is the plot's second row, so the table's row is found by adding the plot's first.
    EXPECT_EQ(Table().selectionModel()->selectedRows().value(0).row(), geometry.Data().FirstRow + 1);
    // Selecting a row that the plot already shows must not make the plot move under the pointer.
    EXPECT_EQ(plot.Geometry(QRectF(plot.rect())).Data().FirstRow, geometry.Data().FirstRow);
}

}  // namespace
}  // namespace zarvell::testing
