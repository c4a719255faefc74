/*
 * Checks the sentence that tells the user how a search ended, first as plain text and then as the
 * window shows it. One table hands a SearchOutcome to OutcomeText and compares the whole string.
 * The other works the window: it sets a field, presses a calculate button and matches the status
 * line against a pattern, because the elapsed time differs from run to run. The remaining tests
 * follow the line over time: what opening a list does to it, and when the next search empties it.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTabWidget>

#include "app/results/search_outcome.h"
#include "support/row_names.h"
#include "window_fixture.h"

namespace zarvell::testing {
namespace {

// Outcome is filled by position: the kind, the seconds taken, a text whose role depends on the
// kind, and the line of the list, where 0 means that no line is known.
struct OutcomeCase {
    const char* Name;
    SearchOutcome Outcome;
    QString Text;
};

class OutcomeSentence : public ::testing::TestWithParam<OutcomeCase> {};

TEST_P(OutcomeSentence, SaysWhatHappened)
{
    EXPECT_EQ(OutcomeText(GetParam().Outcome), GetParam().Text);
}

using Kind = SearchOutcome::Kind;

INSTANTIATE_TEST_SUITE_P(
    Table, OutcomeSentence,
    ::testing::Values(
        OutcomeCase{"a completed search gives the results area's counts",
                    {Kind::Completed, 0.04, QStringLiteral("22,067 combinations found in 0.04 s"), 0},
                    QStringLiteral("22,067 combinations found in 0.04 s")},
        OutcomeCase{"a cancelled search says after how long and what it found",
                    {Kind::Cancelled, 1.5, QStringLiteral("12,345 combinations"), 0},
                    QStringLiteral("Search cancelled after 1.50 s, with 12,345 combinations found before the cancel.")},
        OutcomeCase{"a target no combination can meet says why",
                    {Kind::Unreachable, 0.01, QStringLiteral("the ratio of a divider always lies between 0 and 1"), 0},
                    QStringLiteral("No combination passes: the ratio of a divider always lies between 0 and 1.")},
        OutcomeCase{"the PSU input check gives its reason",
                    {Kind::InputCheck, 0.0, QStringLiteral("Min output voltage is higher than max"), 0},
                    QStringLiteral("Stopped by the input check: Min output voltage is higher than max.")},
        OutcomeCase{"an error gives the error box's message",
                    {Kind::Failed, 0.25, QStringLiteral("Floating point overflow (R1)"), 0},
                    QStringLiteral("Search stopped by an error after 0.25 s: Floating point overflow (R1)")},
        OutcomeCase{"a list error names its line",
                    {Kind::ListError, 0.0, QStringLiteral("'x' is not a valid floating point value"), 14},
                    QStringLiteral("Stopped by an error in line 14 of the list.")},
        OutcomeCase{"a list error without a line gives its message",
                    {Kind::ListError, 0.0, QStringLiteral("Text exceeds memo capacity"), 0},
                    QStringLiteral("Stopped by an error in the list: Text exceeds memo capacity.")}),
    ByRowName());

struct StatusCase {
    const char* Name;
    const char* List;  // nullptr keeps the built-in list
    const char* FieldName;
    double FieldValue;
    const char* Arrangement;  // nullptr keeps the tab's own
    const char* Button;
    const char* Pattern;  // the whole status line
    std::size_t Errors;   // error boxes shown
};

// WithParamInterface adds the rows without a second ::testing::Test base, which TestWithParam
// would bring in beside the one WindowTest already has.
class StatusLineAfter : public WindowTest, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(StatusLineAfter, SaysHowTheCalculateEnded)
{
    const StatusCase& row = GetParam();
    if (row.List)
        Memo("mResistors")->setPlainText(QString::fromUtf8(row.List));
    Field(row.FieldName)->SetValue(row.FieldValue);
    if (row.Arrangement)
        Click(row.Arrangement);
    // The status line is read straight after this call, so the test relies on Calculate coming
    // back only once the search has ended.
    Calculate(row.Button);
    // A match may lie anywhere in the text, so it is the ^ and $ in the patterns that make them
    // cover the whole line.
    EXPECT_TRUE(QRegularExpression(QString::fromUtf8(row.Pattern)).match(StatusLine()).hasMatch())
        << StatusLine().toStdString();
    EXPECT_TRUE(Find<QLabel>("lblSearchOutcome")->isVisible());
    // The arithmetic failure and the list error each raise one box. The input checks and the
    // targets that cannot be met speak through the status line alone.
    EXPECT_EQ(Platform.Errors.size(), row.Errors);
}

INSTANTIATE_TEST_SUITE_P(
    Ends, StatusLineAfter,
    ::testing::Values(
        StatusCase{"a completed search counts what it found", nullptr, "rceDiv_Tol", 5, nullptr, "btnDivCalc",
                   R"(^[0-9,]+ combinations found in [0-9]+\.[0-9]{2} s$)", 0},
        StatusCase{"the PSU input check stops it before searching", nullptr, "rcePSU_IV_Min", 6, nullptr, "btnPSUCalc",
                   R"(^Stopped by the input check: Min output voltage is higher than max\.$)", 0},
        StatusCase{"a power limit without a voltage stops it before searching", nullptr, "DividerMaxPower", 0.25,
                   nullptr, "btnDivCalc",
                   R"(^Stopped by the input check: Max power needs the voltage across the resistors\.$)", 0},
        StatusCase{"a lowest temperature above the highest stops it before searching", nullptr, "ValueTempMin", 30,
                   nullptr, "btnResValue", R"(^Stopped by the input check: Min temperature is higher than max\.$)",
                   0},
        StatusCase{"an arithmetic failure stops the search", "begin\n100,1\n-100,1\nend\n", "rceDiv_Ratio", 0.3333,
                   "rbDiv3RSP", "btnDivCalc",
                   R"(^Search stopped by an error after [0-9]+\.[0-9]{2} s: Floating point division by zero\.$)", 1},
        StatusCase{"a divider ratio above 1 says no divider reaches it", nullptr, "rceDiv_Ratio", 1.5, nullptr,
                   "btnDivCalc", R"(^No combination passes: the ratio of a divider always lies between 0 and 1\.$)", 0},
        StatusCase{"a divider ratio of 0 says no divider reaches it", nullptr, "rceDiv_Ratio", 0, nullptr, "btnDivCalc",
                   R"(^No combination passes: the ratio of a divider always lies between 0 and 1\.$)", 0},
        StatusCase{"a negative resistor value says no combination has it", nullptr, "rceResValue", -5, nullptr,
                   "btnResValue", R"(^No combination passes: a combination of resistors always has a value above 0\.$)",
                   0},
        StatusCase{"a reachable target that nothing meets advises a wider tolerance", "begin\n100,1\nend\n",
                   "rceDiv_Ratio", 0.3, nullptr, "btnDivCalc",
                   R"(^No combination passes: widen the tolerance or add values$)", 0},
        StatusCase{"a list error stops it before searching", "begin\n100,1\n\n10;1\nend\n", "rceResValTol", 5, nullptr,
                   "btnResValue", R"(^Stopped by an error in line 4 of the list\.$)",
                   1}),
    ByRowName());

TEST_F(WindowTest, OpeningAListClearsTheErrorOfTheListBefore)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("good.reslist"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("begin\r\n100,1\r\n220,1\r\nend\r\n");
    // Closing writes out what QFile still buffers, so the window finds the whole list when it
    // opens the path.
    file.close();
    Memo("mResistors")->setPlainText(QStringLiteral("begin\n100,1\n\n10;1\nend\n"));
    // Marked as unmodified so that no unsaved edit stands in the way when the other list is
    // opened.
    Memo("mResistors")->document()->setModified(false);
    Calculate("btnResValue");
    ASSERT_EQ(StatusLine(), "Stopped by an error in line 4 of the list.");

    // The open dialog's answer is taken from this queue, so the path has to be in it before the
    // action is triggered.
    Platform.OpenAnswers.push_back(path);
    Action("Open1")->trigger();
    // The file has CR LF line ends, and the memo's text is expected with plain LF.
    EXPECT_EQ(MemoText(*Memo("mResistors")), "begin\n100,1\n220,1\nend\n");
    EXPECT_TRUE(StatusLine().isEmpty()) << StatusLine().toStdString();
}

// The counterpart of the test above: the sentence of a search that ran speaks of its results,
// which a newly opened list does not change.
TEST_F(WindowTest, OpeningAListKeepsTheWordOnASearch)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("good.reslist"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("begin\r\n100,1\r\nend\r\n");
    file.close();
    Calculate("btnDivCalc");
    const QString found = StatusLine();
    // Makes sure there is a count to keep; two empty lines would also compare equal at the end.
    ASSERT_TRUE(found.contains(QStringLiteral("found"))) << found.toStdString();

    Platform.OpenAnswers.push_back(path);
    Action("Open1")->trigger();
    EXPECT_EQ(StatusLine(), found);
}

TEST_F(WindowTest, TheStatusLineStaysUntilTheNextSearchStarts)
{
    Calculate("btnDivCalc");
    const QString first = StatusLine();
    ASSERT_FALSE(first.isEmpty());
    Find<QTabWidget>("PageControl1")->setCurrentIndex(3);
    // Neither turning the page nor editing the list starts a search, so the sentence has to
    // survive both.
    QTest::keyClicks(Memo("mResistors"), "; a note");
    EXPECT_EQ(StatusLine(), first);

    // Click is used here instead of Calculate so that the line can be looked at between the start
    // of the search and its end.
    Click("btnDivCalc");
    EXPECT_TRUE(StatusLine().isEmpty());
    EXPECT_FALSE(Find<QLabel>("lblSearchOutcome")->isVisible());
    // The button becoming usable again is taken as the sign that the search has ended and its
    // sentence has been set.
    ASSERT_TRUE(Eventually([&] { return Button("btnDivCalc")->isEnabled(); }));
    EXPECT_FALSE(StatusLine().isEmpty());
}

}  // namespace
}  // namespace zarvell::testing
