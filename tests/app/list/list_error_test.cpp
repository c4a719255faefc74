/*
 * Feeds the resistor list a text with one unreadable line, starts a calculation and checks how the
 * window leads the user to that line. One error must be reported, the list's tab must come to the
 * front, and the line must be selected, scrolled into view and focused. The status line then names
 * it by number.
 */
#include <string>

#include <gtest/gtest.h>

#include <QScrollBar>
#include <QTabWidget>
#include <QTextCursor>

#include "library/builtin_list.h"
#include "support/row_names.h"
#include "window_fixture.h"

namespace zarvell::testing {
namespace {

struct BadLineCase {
    const char* Name;
    std::string List;
    // Counted from 1, with comments and empty lines included.
    std::size_t Line;
    QString Text;  // the line as the list holds it
    QString Error;
};

class BadListLine : public WindowTest, public ::testing::WithParamInterface<BadLineCase> {};

TEST_P(BadListLine, IsShownSelectedInTheListAfterTheError)
{
    const BadLineCase& row = GetParam();
    Memo("mResistors")->setPlainText(QString::fromStdString(row.List));
    Calculate("btnDivCalc");

    // Comparing the whole vector also proves that the error is reported just once.
    EXPECT_EQ(Platform.Errors, std::vector<QString>{row.Error});
    EXPECT_EQ(Find<QTabWidget>("PageControl1")->currentWidget()->objectName(), "tsResistors");
    const QPlainTextEdit* memo = Memo("mResistors");
    EXPECT_EQ(memo->textCursor().selectedText(), row.Text);
    // cursorRect() is in viewport coordinates, so lying inside the viewport's rectangle means the
    // line is scrolled into view.
    EXPECT_TRUE(memo->viewport()->rect().contains(memo->cursorRect()));
    EXPECT_TRUE(memo->hasFocus());
    EXPECT_EQ(StatusLine(), QStringLiteral("Stopped by an error in line %1 of the list.").arg(row.Line));
}

std::string BuiltinWithBadLineAtEnd()
{
    return std::string(BuiltinResistorList()) + "begin\n1e3 x\nend\n";
}

std::size_t LinesOfBuiltinList()
{
    return static_cast<std::size_t>(QString::fromStdString(std::string(BuiltinResistorList())).count(QLatin1Char('\n')));
}

// The no-break space does not separate fields, so the second row's error quotes 4700 and 1 as one
// value. In the last row a built-in list with n line ends puts the added begin on line n + 1 and
// the bad line on n + 2.
INSTANTIATE_TEST_SUITE_P(
    Lists, BadListLine,
    ::testing::Values(BadLineCase{"shorthand in the fifth line", "; stock\nbegin\n100,1\n220,1\n4k7,1 spare\nend\n", 5,
                                  QStringLiteral("4k7,1 spare"), QStringLiteral("'4k7' is not a valid floating point value.")},
                      BadLineCase{"a no-break space after an empty line",
                                  "begin\n\n100,1\n4700\u00a01 x\nend", 4, QStringLiteral("4700\u00a01 x"),
                                  QStringLiteral("'4700\u00a01' is not a valid floating point value.")},
                      BadLineCase{"a line far down the list", BuiltinWithBadLineAtEnd(), LinesOfBuiltinList() + 2,
                                  QStringLiteral("1e3 x"), QStringLiteral("'x' is not a valid floating point value.")}),
    ByRowName());

}  // namespace
}  // namespace zarvell::testing
