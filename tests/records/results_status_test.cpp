/*
 * Checks the sentence that counts the combinations found, and the run of table rows a plot shows
 * together with its note. Both are driven by tables of cases, with numbers grouped in the English
 * way. The run that PlotRowRun returns goes on into PlotRowsNote, so each case checks the choice
 * of rows and its wording together. A last test adds the row the plot started at before.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "records/plot_rows.h"
#include "records/search_outcome_text.h"
#include "support/row_names.h"

// What the status line and the plot's note say about the rows a table shows.
namespace zarvell {
namespace {

using testing::PrintTo;

const NumberSeparators English{".", ","};

// Shown is at most Kept and Kept at most Found, as in 61,234 shown of 100,000 kept of 2,000,000
// found.
struct CountsCase {
    const char* Name;
    std::uint64_t Found;
    std::size_t Kept;
    std::size_t Shown;
    bool TextFull;
    const char* Text;
};

class FoundCounts : public ::testing::TestWithParam<CountsCase> {};

TEST_P(FoundCounts, SayHowManyTheTableShowsWhereItHidesSome)
{
    const CountsCase& c = GetParam();
    // The time is the same for all cases. It appears only where something was found and the text
    // did not fill up.
    EXPECT_EQ(FoundCountsText(c.Found, c.Kept, c.Shown, c.TextFull, 0.52, English), c.Text);
}

const CountsCase CountsCases[] = {
    {"all shown keeps the words it always had", 1458, 1458, 1458, false, "1,458 combinations found in 0.52 s"},
    {"one found", 1, 1, 1, false, "1 combination found in 0.52 s"},
    {"equivalent orderings hidden", 1458, 1458, 729, false, "1,458 combinations found, 729 shown, in 0.52 s"},
    {"nothing found", 0, 0, 0, false, "No combination passes: widen the tolerance or add values"},
    {"the text full with all kept rows shown", 2000000, 100000, 100000, true,
     "Stopped at the 100,000-line limit of the text; the table holds the best 100,000 of 2,000,000"},
    {"the text full with some kept rows hidden", 2000000, 100000, 61234, true,
     "Stopped at the 100,000-line limit of the text; the table holds the best 100,000 of 2,000,000, 61,234 shown"},
};

INSTANTIATE_TEST_SUITE_P(Counts, FoundCounts, ::testing::ValuesIn(CountsCases), testing::ByRowName());

// A RowRun is a first row, counted from 0, and a number of rows, while the note counts rows from
// 1: {200, 14} reads as rows 201–214. Fitting is how many rows the plot has room for.
struct RunCase {
    const char* Name;
    std::size_t Total;
    RowRun InView;
    std::size_t Fitting;
    std::optional<std::size_t> Selected;
    RowRun Shown;
    const char* Note;
};

class PlotRows : public ::testing::TestWithParam<RunCase> {};

TEST_P(PlotRows, FollowTheTablesViewAndSelection)
{
    const RunCase& c = GetParam();
    const RowRun shown = PlotRowRun(c.Total, c.InView, c.Fitting, c.Selected);
    EXPECT_EQ(shown.First, c.Shown.First);
    EXPECT_EQ(shown.Count, c.Shown.Count);
    EXPECT_EQ(PlotRowsNote(shown, c.Total, English), c.Note);
}

// With rows 200 to 219 in view and room for 14, the plot would end at row 213. Selecting 217 moves
// its start to 217 - 14 + 1 = 204, so the selected row becomes the last one plotted. Rows 5 and
// 4000 lie outside the view and have no effect. A view starting at 40 in a table of 10 rows gives
// an empty run at 10, and an empty run has an empty note.
const RunCase RunCases[] = {
    {"a new search from the top", 18581, {0, 20}, 14, std::nullopt, {0, 14}, "rows 1–14 of 18,581"},
    {"the table scrolled down", 18581, {200, 20}, 14, std::nullopt, {200, 14}, "rows 201–214 of 18,581"},
    {"a selected row in view below what fits moves the plot down to it", 18581, {200, 20}, 14, 217, {204, 14},
     "rows 205–218 of 18,581"},
    {"a selected row among the rows plotted moves nothing", 18581, {200, 20}, 14, 205, {200, 14},
     "rows 201–214 of 18,581"},
    {"a selected row out of the table's view moves nothing", 18581, {200, 20}, 14, 5, {200, 14},
     "rows 201–214 of 18,581"},
    {"a selected row below the table's view moves nothing", 18581, {200, 20}, 14, 4000, {200, 14},
     "rows 201–214 of 18,581"},
    {"fewer rows than fit", 9, {0, 9}, 14, std::nullopt, {0, 9}, "rows 1–9 of 9"},
    {"the end of the table", 30, {25, 5}, 14, std::nullopt, {25, 5}, "rows 26–30 of 30"},
    {"one row", 1, {0, 1}, 14, 0, {0, 1}, "row 1 of 1"},
    {"no rows", 0, {0, 0}, 14, std::nullopt, {0, 0}, ""},
    {"no room for a row", 50, {0, 20}, 0, 3, {0, 0}, ""},
    {"a view beyond a table that shrank", 10, {40, 20}, 14, std::nullopt, {10, 0}, ""},
};

INSTANTIATE_TEST_SUITE_P(Runs, PlotRows, ::testing::ValuesIn(RunCases), testing::ByRowName());

// Where the plot was moved down to a selected row, another row selected among those it
// shows (a click on the plot) leaves it there; one above them moves it up just to that row;
// a first row shown before that the table's view no longer starts at or below is forgotten.
TEST(PlotRowsShownBefore, StayWhileTheyHoldTheSelection)
{
    const RowRun view{200, 20};
    // The last argument is the first row plotted before. From 204 the plot reaches row 217, which
    // takes in 206 but not 202.
    EXPECT_EQ(PlotRowRun(18581, view, 14, 206, 204), (RowRun{204, 14}));
    EXPECT_EQ(PlotRowRun(18581, view, 14, 202, 204), (RowRun{202, 14}));
    EXPECT_EQ(PlotRowRun(18581, view, 14, std::nullopt, 204), (RowRun{204, 14}));
    // Row 150 lies above the view's first row, 200, so the plot starts with the view again.
    EXPECT_EQ(PlotRowRun(18581, view, 14, std::nullopt, 150), (RowRun{200, 14}));
}

}  // namespace
}  // namespace zarvell
