/*
 * Runs the calculators through the window and holds the shown lines against a second source: the
 * output of zarvell-cli run as a process, or the calculation library called directly with a
 * collecting sink. The window searches in the background, so a test clicks, waits for the
 * Calculate button to be enabled again and then reads the text. Further tests cover the ways a
 * search can end early: a bad list, a full results area, a cancel, a closed window and an
 * arithmetic error. In those tests the lines already found, the status line and the number of
 * error messages matter as much as the results.
 */
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTemporaryDir>

#include "app/results/results_area.h"
#include "app/results/results_model.h"
#include "app/results/results_memo.h"
#include "calc/divider.h"
#include "library/builtin_list.h"
#include "library/values_considered.h"
#include "support/collecting_sink.h"
#include "support/row_names.h"
#include "window_fixture.h"

namespace zarvell::testing {
namespace {

// zarvell-cli's output lines, from a run that ends with the exit status given; under the
// C locale it prints "." and ",", as the window under test does.
std::vector<std::string> CliLines(const QStringList& arguments, int exitStatus = 0)
{
    QProcess cli;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    cli.setProcessEnvironment(environment);
    cli.start(QStringLiteral(ZARVELL_CLI_PATH), arguments);
    // Two minutes, after which the test fails but goes on with whatever output there is.
    EXPECT_TRUE(cli.waitForFinished(120000));
    EXPECT_EQ(cli.exitCode(), exitStatus) << cli.readAllStandardError().toStdString();
    std::vector<std::string> lines;
    for (const QByteArray& line : cli.readAllStandardOutput().split('\n'))
        lines.push_back(line.toStdString());
    // Output that ends in a newline splits into one empty piece too many. One piece is dropped, so
    // an intended empty line before it stays.
    if (!lines.empty() && lines.back().empty())
        lines.pop_back();
    return lines;
}

// A range of nano-ohm parts, then the seven ranges of the built-in list switched on and
// scaled down by 1e-13: every value lies below the range the fast search looks up by
// value, so a three-resistor search judges every combination for many seconds, and
// finds lines from its start.
std::string LongSearchList()
{
    // Takes the semicolon off range headers that follow a line break, which turns commented-out
    // ranges into active ones.
    const std::string allRanges =
        std::regex_replace(std::string(BuiltinResistorList()), std::regex("\n;begin"), "\nbegin");
    // Appends the exponent to the digits, so a line "4700,1" becomes "4700e-13,1", which is
    // 4.7e-10. The match ends at the comma and leaves the next line break alone, so neighbouring
    // lines are all rewritten.
    return "begin \"nano-ohm\"\n1e-9,1\n1.2e-9,1\n1.5e-9,1\n1.8e-9,1\n2.2e-9,1\n2.7e-9,1\nend\n" +
           std::regex_replace(allRanges, std::regex("\n([0-9.]+) *,"), "\n$1e-13,");
}

// Collects the first lines of a search, then ends it.
class FirstLinesSink final : public CollectingSink {
public:
    // The number wanted must be at least 1. The check follows the adding of a line, so a count of
    // 0 would never match and the search would run to its end.
    explicit FirstLinesSink(std::size_t wanted) : wanted_(wanted) {}
    void AddResult(std::string line) override
    {
        // Stored before the check, so the line that completes the count is kept when the exception
        // leaves the search.
        CollectingSink::AddResult(std::move(line));
        if (Lines.size() == wanted_)
            throw Enough{};
    }
    // A type of its own, so that a test can tell the planned stop from a real calculation error.
    struct Enough {};

private:
    std::size_t wanted_;
};

struct FieldValue {
    const char* Field;
    double Value;
};

// One calculation described twice: as inputs to the window and as arguments to zarvell-cli. An
// input left out on one side must be left at its starting value on the other, or the two runs
// differ.
struct CalculateCase {
    const char* Name;
    std::vector<FieldValue> Values;
    std::vector<const char*> Clicks;  // the tab's Calculate button last
    int Device;                       // a known device to choose first, or -1
    QStringList CliArguments;
    std::size_t MinimumLines = 3;     // a header, an empty line and a result
    int CliStatus = 0;                // 1 where an "Error - " line stops the search
};

class SameAsCli : public WindowTest, public ::testing::WithParamInterface<CalculateCase> {};

// Sets the device, then the fields, then clicks. Values can be set before the box that enables
// their field is clicked, because SetValue() does not go through the keyboard.
TEST_P(SameAsCli, GivesTheLinesZarvellCliGives)
{
    const CalculateCase& row = GetParam();
    if (row.Device >= 0)
        Choose("cobPSUChips", row.Device);
    for (const FieldValue& value : row.Values)
        Field(value.Field)->SetValue(value.Value);
    for (const char* name : row.Clicks)
        Click(name);
    // Clicks.back() is the Calculate button, so the order within a row matters: with another
    // button last, this would wait for the wrong one.
    ASSERT_TRUE(Eventually([&] { return Button(row.Clicks.back())->isEnabled(); }));
    const std::vector<std::string> expected = CliLines(row.CliArguments, row.CliStatus);
    // Guards the comparison below, which would also pass if both sides were empty.
    ASSERT_GE(expected.size(), row.MinimumLines);
    EXPECT_EQ(Lines("mResults"), expected);
    // The list of values considered depends on the resistor list and not on the row's inputs, so
    // the same command serves all rows.
    EXPECT_EQ(Lines("mResUsed"), CliLines({QStringLiteral("considered")}));
    EXPECT_TRUE(Platform.Errors.empty());
}

// A fixed resistor is written as value:tolerance, so "R1=4700:0.5" matches the two fields set to
// 4700 and 0.5. Rows with exit status 1 expect at least one line, the error itself, and the window
// must show it among the results and not in an error box. Where a row sets one temperature, the
// command names both: "25:70" goes with a maximum of 70 and "0:25" with a minimum of 0, the other
// end being the window's starting 25.
INSTANTIATE_TEST_SUITE_P(
    EachTab, SameAsCli,
    ::testing::Values(
        CalculateCase{"divider as it starts", {}, {"btnDivCalc"}, -1, {"divider"}},
        CalculateCase{"divider 3R S P for a quarter within 2 percent",
                       {{"rceDiv_Ratio", 0.25}, {"rceDiv_Tol", 2}},
                       {"rbDiv3RSP", "btnDivCalc"},
                       -1,
                       {"divider", "--ratio", "0.25", "--tol", "2", "--arrangement", "3RSP"}},
        CalculateCase{"divider with impedance windows and R1 fixed",
                       {{"rceDiv_MinIR", 5000}, {"rceDiv_MaxIR", 200000}, {"rceDiv_MinOR", 1000},
                        {"rceDiv_MaxOR", 40000}, {"rceDiv_R1", 4700}, {"rceDiv_R1_T", 0.5}, {"rceDiv_Tol", 2}},
                       {"cbDiv_IR", "cbDiv_OR", "cbDiv_R1_F", "rbDiv3R2SS", "btnDivCalc"},
                       -1,
                       {"divider", "--tol", "2", "--input-impedance", "5000:200000", "--output-impedance",
                        "1000:40000", "--fix", "R1=4700:0.5", "--arrangement", "3R2SS"}},
        CalculateCase{"PSU divider as it starts", {}, {"btnPSUCalc"}, -1, {"psu"}},
        CalculateCase{"PSU divider with a known device, ponderings and 3R S 2S",
                       {{"rcePSU_IV_Max", 5.05}, {"rcePSU_IV_Min", 4.95}},
                       {"cbPSU_ShowPond", "rbPSU3RS2S", "btnPSUCalc"},
                       6,
                       {"psu", "--vout-max", "5.05", "--vout-min", "4.95", "--device", "6", "--show-ponderings",
                        "--arrangement", "3RS2S"}},
        CalculateCase{"PSU divider reports inconsistent inputs",
                       {{"rcePSU_IV_Min", 6}},
                       {"btnPSUCalc"},
                       -1,
                       {"psu", "--vout-min", "6"},
                       1,
                       1},
        CalculateCase{"divider with a power limit but no voltage",
                       {{"DividerMaxPower", 0.0001}},
                       {"btnDivCalc"},
                       -1,
                       {"divider", "--max-power", "0.0001"},
                       1,
                       1},
        CalculateCase{"resistor value with its temperatures upside down",
                       {{"ValueTcr", 100}, {"ValueTempMin", 85}, {"ValueTempMax", -40}},
                       {"btnResValue"},
                       -1,
                       {"value", "--tcr", "100", "--temp", "85:-40"},
                       1,
                       1},
        CalculateCase{"PSU divider with R2 fixed",
                       {{"rcePSU_R2", 2700}},
                       {"cbPSU_R2_F", "btnPSUCalc"},
                       -1,
                       {"psu", "--fix", "R2=2700:1"}},
        CalculateCase{"resistor value as it starts", {{"rceResValue", 1234}}, {"btnResValue"}, -1,
                       {"value", "--value", "1234"}},
        CalculateCase{"resistor value 3R P within 2 percent",
                       {{"rceResValue", 1234}, {"rceResValTol", 2}},
                       {"rbRV_3RP", "btnResValue"},
                       -1,
                       {"value", "--value", "1234", "--tol", "2", "--arrangement", "3RP"}},
        CalculateCase{"divider with every design check",
                       {{"DividerInputVoltage", 12}, {"DividerMaxPower", 0.005}, {"DividerTcr", 100},
                        {"DividerTempMin", -40}, {"DividerTempMax", 85}, {"rceDiv_Tol", 3}},
                       {"rbDiv3RSP", "btnDivCalc"},
                       -1,
                       {"divider", "--tol", "3", "--arrangement", "3RSP", "--vin", "12", "--max-power", "0.005",
                        "--tcr", "100", "--temp", "-40:85"}},
        CalculateCase{"PSU divider with a minimum current and drift",
                       {{"PsuMinDividerCurrent", 700}, {"PsuMaxPower", 0.004}, {"PsuTcr", 50}, {"PsuTempMax", 70},
                        {"rcePSU_IV_Max", 5.3}, {"rcePSU_IV_Min", 4.7}},
                       {"btnPSUCalc"},
                       -1,
                       {"psu", "--vout-max", "5.3", "--vout-min", "4.7", "--idiv-min", "700", "--max-power", "0.004",
                        "--tcr", "50", "--temp", "25:70"}},
        CalculateCase{"resistor value 3R P with a voltage and drift",
                       {{"rceResValue", 1234}, {"rceResValTol", 2}, {"ValueVoltage", 5}, {"ValueMaxPower", 0.01},
                        {"ValueTcr", 200}, {"ValueTempMin", 0}},
                       {"rbRV_3RP", "btnResValue"},
                       -1,
                       {"value", "--value", "1234", "--tol", "2", "--arrangement", "3RP", "--vin", "5",
                        "--max-power", "0.01", "--tcr", "200", "--temp", "0:25"}},
        CalculateCase{"resistor value 2R S with R2 fixed",
                       {{"rceResValue", 9800}, {"rceResValTol", 2}, {"rceRV_R2", 4700}, {"rceRV_R2_T", 0.5}},
                       {"rbRV_2RS", "cbRV_R2_F", "btnResValue"},
                       -1,
                       {"value", "--value", "9800", "--tol", "2", "--arrangement", "2RS", "--fix", "R2=4700:0.5"}}),
    ByRowName());

TEST_F(WindowTest, AListErrorLeavesTheResultsAndShowsTheMessageOnce)
{
    Calculate("btnDivCalc");
    const std::vector<std::string> before = Lines("mResults");
    // A header and an empty line alone would be 2, so this makes sure there is a real result that
    // could be lost.
    ASSERT_GT(before.size(), 2u);
    // The semicolon in "10;1" makes the third line unreadable, while the line before it is valid.
    Memo("mResistors")->setPlainText(QStringLiteral("begin\n100,1\n10;1\nend\n"));
    Calculate("btnResValue");
    EXPECT_EQ(Lines("mResults"), before);
    ASSERT_EQ(Platform.Errors.size(), 1u);
    EXPECT_EQ(Platform.Errors.front(), "'10;1' is not a valid floating point value.");
    // The heading stays but no value follows, not even the valid 100 that was read before the bad
    // line.
    EXPECT_EQ(Lines("mResUsed"), (std::vector<std::string>{"This file is automatically generated, do not try to edit it.", "",
                                                           "The following resistor values will be considered.", ""}));
}

TEST_F(WindowTest, ClearedFieldsCalculateAsZero)
{
    Field("rceResValue")->SetValue(0);
    Field("rceResValTol")->SetValue(0);
    Calculate("btnResValue");
    // zarvell-cli gets both zeros explicitly, since leaving them out would give its defaults. It
    // must end with status 0, so zero is an accepted input here.
    EXPECT_EQ(Lines("mResults"), CliLines({"value", "--value", "0", "--tol", "0"}));
}

// 317 values within a third of each other pass any 2R divider with a wide ratio window:
// 317 x 317 = 100,489 lines, just more than the results area holds.
TEST_F(WindowTest, AResultsAreaFullStopsTheSearchWithOneLineSaying)
{
    QString list = QStringLiteral("begin\n");
    // Runs from 1000 to 1316, which is 1317 - 1000 = 317 values.
    for (int value = 1000; value < 1317; ++value)
        list += QStringLiteral("%1,1\n").arg(value);
    list += QStringLiteral("end\n");
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("wide.reslist"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(list.toUtf8());
    // Closing writes out what is still buffered. Without it zarvell-cli could read a file that is
    // cut short.
    file.close();
    Memo("mResistors")->setPlainText(list);
    Field("rceDiv_Tol")->SetValue(50);
    Calculate("btnDivCalc");

    std::vector<std::string> cli = CliLines({"divider", "--tol", "50", "--list", path});
    // The 100,489 combinations plus the header and the empty line. zarvell-cli has no such limit
    // and prints them all.
    ASSERT_EQ(cli.size(), 100491u);
    // The limit counts lines and not results, so the header and the empty line use up two of them.
    cli.resize(MaxResultLines);
    std::vector<std::string> shown = Lines("mResults");
    // One more than the limit, for the closing notice.
    ASSERT_EQ(shown.size(), static_cast<std::size_t>(MaxResultLines) + 1);
    EXPECT_NE(shown.back().find("Stopped after 100,000 lines"), std::string::npos) << shown.back();
    EXPECT_NE(shown.back().find("zarvell-cli"), std::string::npos);
    shown.pop_back();
    EXPECT_EQ(shown, cli);
    EXPECT_TRUE(Platform.Errors.empty());
    // The table counts combinations where the text counts lines, so it is full for a reason of its
    // own and reports its own total.
    EXPECT_EQ(StatusLine(),
              "Stopped at the 100,000-line limit of the text; the table holds the best 100,000 of 100,489");
}

TEST_F(WindowTest, ALongSearchCanBeCancelledKeepingTheLinesItFound)
{
    const std::string list = LongSearchList();
    Memo("mResistors")->setPlainText(QString::fromStdString(list));
    Field("rceDiv_Tol")->SetValue(1);
    Click("rbDiv3RSP");
    Click("btnDivCalc");
    // One search at a time: the buttons of the other tabs are disabled as well.
    for (const char* name : {"btnDivCalc", "btnPSUCalc", "btnResValue"})
        EXPECT_FALSE(Button(name)->isEnabled()) << name;
    // Cancel does not have to be there at the click, so its appearance is waited for.
    ASSERT_TRUE(Eventually([&] { return Button("btnCancel")->isVisible(); }));
    // More than three blocks means that at least one result is shown beyond the header and the
    // empty line, while the search is still running.
    ASSERT_TRUE(Eventually([&] { return Memo("mResults")->blockCount() > 3; })) << "no line showed while searching";
    Click("btnCancel");
    ASSERT_TRUE(Eventually([&] { return Button("btnDivCalc")->isEnabled(); }));
    EXPECT_TRUE(Button("btnPSUCalc")->isEnabled());
    EXPECT_FALSE(Button("btnCancel")->isVisible());
    // Expects the seconds with two decimals and the count with thousands commas, and accepts
    // "combination" for a count of one.
    const QRegularExpressionMatch cancelled =
        QRegularExpression(QStringLiteral(R"(^Search cancelled after [0-9]+\.[0-9]{2} s, with ([0-9,]+) )"
                                          R"(combinations? found before the cancel\.$)"))
            .match(StatusLine());
    ASSERT_TRUE(cancelled.hasMatch()) << StatusLine().toStdString();
    // The commas are taken out before the conversion, as toULongLong() would fail on "1,234" and
    // return 0.
    EXPECT_EQ(cancelled.captured(1).remove(QLatin1Char(',')).toULongLong(),
              Find<ResultsArea>("ResultsArea")->Model().Found());

    std::vector<std::string> shown = Lines("mResults");
    ASSERT_GT(shown.size(), 3u);
    EXPECT_EQ(shown.back(), "Search cancelled. The lines above are those found before it stopped.");
    // Without the notice, what is left is the plain start of the search's output, header included.
    shown.pop_back();
    CandidateTable table;
    std::vector<std::string> report;
    ListValuesConsidered(list, table, {".", ","}, report);
    // These inputs repeat the 1 percent tolerance and the arrangement chosen in the window. The
    // other members keep their defaults, which have to match the fields the test did not touch.
    DivInputs inputs;
    inputs.TolPercent = 1;
    inputs.Arrangement = ArrangementKind::R3SP;
    // Where the cancel takes effect depends on timing, so the number of lines to compare is taken
    // from what the window shows.
    FirstLinesSink unwatched(shown.size());
    // The exception proves that the search had more to give. A normal return would mean that it
    // ended before reaching that many lines.
    EXPECT_THROW(CalculateDivider(inputs, table, {".", ","}, unwatched), FirstLinesSink::Enough);
    EXPECT_EQ(shown, unwatched.Lines);
    EXPECT_TRUE(Platform.Errors.empty());
}

TEST_F(WindowTest, ClosingTheWindowDuringASearchStopsItAndSavesTheInputs)
{
    Memo("mResistors")->setPlainText(QString::fromStdString(LongSearchList()));
    Click("rbDiv3RSP");
    Click("btnDivCalc");
    // Shows that the search is running when the window closes. Otherwise the test would pass
    // without trying anything.
    ASSERT_FALSE(Button("btnDivCalc")->isEnabled());
    EXPECT_TRUE(Form->close());
    // Destroys the window while its search may still be under way, and does so before the settings
    // file and the errors are looked at.
    Form.reset();
    EXPECT_TRUE(QFileInfo::exists(SettingsPath()));
    EXPECT_TRUE(Platform.Errors.empty());
}

TEST_F(WindowTest, ASearchThatFailsKeepsItsLinesAndShowsTheErrorOnce)
{
    // 100 and -100 add up to zero, so some combination divides by zero partway through the search.
    Memo("mResistors")->setPlainText(QStringLiteral("begin\n100,1\n-100,1\nend\n"));
    Field("rceDiv_Ratio")->SetValue(0.3333);
    Click("rbDiv3RSP");
    Calculate("btnDivCalc");
    // The header, the empty line and one result found before the failure.
    ASSERT_EQ(Lines("mResults").size(), 3u);
    // The 16 characters compared end with the opening bracket, so the rest of the line is left out
    // of the check.
    EXPECT_EQ(Lines("mResults")[2].substr(0, 16), "Ratio = 0.3333 (");
    EXPECT_EQ(Platform.Errors, std::vector<QString>{QStringLiteral("Floating point division by zero.")});
    // A failed search must enable the buttons again, including those of the tabs that did not
    // start it.
    EXPECT_TRUE(Button("btnResValue")->isEnabled());
}

TEST_F(WindowTest, AQuickSearchNeverShowsProgress)
{
    Calculate("btnDivCalc");
    // A search shows its progress once it has run for a third of a second. This one has
    // ended well before that; the wait runs past that moment to show the progress stays hidden.
    QTest::qWait(400);
    EXPECT_FALSE(Find<QWidget>("SearchStatus")->isVisible());
    EXPECT_TRUE(StatusLine().contains(QStringLiteral(" combinations found in ")))
        << StatusLine().toStdString();
}

TEST_F(WindowTest, ACommaLocaleReadsAndPrintsWithTheComma)
{
    // The decimal separator comes first, then the one for thousands.
    const NumberSeparators comma{",", "."};
    // The window from the set-up uses the point, so it is destroyed before another is opened with
    // the comma.
    Form.reset();
    OpenWindow(comma);
    NumericField* ratio = Field("rceDiv_Ratio");
    QApplication::setActiveWindow(Form.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
    ratio->setFocus(Qt::TabFocusReason);
    ratio->selectAll();
    // Typed as keys and not set with SetValue(), so that the field itself has to read "0,3" as
    // 0.3.
    QTest::keyClicks(ratio, "0,3");
    Calculate("btnDivCalc");

    CandidateTable table;
    std::vector<std::string> report;
    ListValuesConsidered(BuiltinResistorList(), table, comma, report);
    DivInputs inputs;
    // The only input that differs from its default, as the ratio is the only field changed in the
    // window.
    inputs.Ratio = 0.3;
    CollectingSink sink;
    CalculateDivider(inputs, table, comma, sink);
    EXPECT_EQ(Lines("mResUsed"), report);
    EXPECT_EQ(Lines("mResults"), sink.Lines);
    // The lines above were compared with output made with the same separators. This checks the
    // comma itself, in case both sides ignored the setting.
    EXPECT_NE(Lines("mResults").at(2).find("Ratio = 0,3000"), std::string::npos);
}

}  // namespace
}  // namespace zarvell::testing
