/*
 * Checks the plot's layout as plain numbers, mostly without a widget: a PlotGeometry is built from
 * data, a rectangle and a font, and then asked where bars, bands, labels, ticks, edge marks and
 * legend lie. Two tests also paint the geometry into an image, one to see that missing figures do
 * no harm and one to compare pixels with the computed positions. Expected positions are taken from
 * the geometry's own scale or from the font's metrics, so no test depends on one particular font.
 */
#include <gtest/gtest.h>

#include <limits>

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QStringList>

#include "app/results/plot_geometry.h"

namespace zarvell::testing {
namespace {

// Each row gives low, high, nominal and label; after the rows come the target and the window's two
// edges. Row 0 lies inside the window, row 1 starts exactly on its low edge and row 2 runs past
// its high edge, 0.56 against 0.55.
const PlotData Data{{{0.48, 0.52, 0.5, {}}, {0.45, 0.49, 0.47, {}}, {0.51, 0.56, 0.535, {}}}, 0.5, 0.45, 0.55, {}};

QFont PixelFont(int pixels)
{
    QFont font;
    // A size in pixels does not change with the screen's resolution, as one in points would.
    font.setPixelSize(pixels);
    return font;
}

const QFont Font = PixelFont(13);

// Thirty rows around a ratio of one half, each labelled with its parts.
PlotData ManyRows(double windowLow, double windowHigh)
{
    PlotData data;
    data.Target = 0.5;
    data.WindowLow = windowLow;
    data.WindowHigh = windowHigh;
    data.AxisTitle = QStringLiteral("Ratio (output / input)");
    for (int row = 0; row < 30; ++row) {
        // The offset runs from -0.0003 to 0.0003 and repeats after seven rows. Over all rows the
        // lowest low is therefore 0.4987 and the highest high 0.5013, the figures the scale test
        // relies on.
        const double offset = (row % 7 - 3) * 1e-4;
        // Labels run from 1000 to 3900, all with four digits, so they are about equally wide.
        data.Rows.push_back({0.499 + offset, 0.501 + offset, 0.5 + offset,
                             QStringLiteral("%1 / 10,000").arg(1000 + 100 * row)});
    }
    return data;
}

TEST(PlotGeometry, BarsRunFromWorstLowToWorstHighOnOneScale)
{
    const PlotGeometry geometry(Data, QRectF(0, 0, 640, 400), Font);
    const QRectF plot = geometry.PlotArea();
    for (int row = 0; row < 3; ++row) {
        const QRectF bar = geometry.BarOf(row);
        EXPECT_DOUBLE_EQ(bar.left(), geometry.XOf(Data.Rows[static_cast<std::size_t>(row)].Low));
        EXPECT_DOUBLE_EQ(bar.right(), geometry.XOf(Data.Rows[static_cast<std::size_t>(row)].High));
        EXPECT_TRUE(geometry.BandOf(row).contains(bar)) << row;
    }
    // Rows run downwards, the first at the top.
    EXPECT_LT(geometry.BarOf(0).top(), geometry.BarOf(1).top());
    // 0.45 and 0.56 are the extremes of the data; both lie strictly inside, so the scale leaves a
    // margin at either end.
    EXPECT_GT(geometry.XOf(0.45), plot.left());
    EXPECT_LT(geometry.XOf(0.56), plot.right());
    // The target is midway between the edges in value, and so in pixels too, because the scale is
    // linear.
    EXPECT_DOUBLE_EQ(geometry.TargetX(), (geometry.XOf(0.45) + geometry.XOf(0.55)) / 2);
    EXPECT_DOUBLE_EQ(geometry.Window().left(), geometry.XOf(0.45));
    EXPECT_DOUBLE_EQ(geometry.Window().right(), geometry.XOf(0.55));
}

TEST(PlotGeometry, PointsFindTheirRowAndNothingOutsideThePlot)
{
    const PlotGeometry geometry(Data, QRectF(0, 0, 640, 400), Font);
    EXPECT_EQ(geometry.RowAt(geometry.BarOf(2).center()), 2);
    // A point in the band's corner, off the bar, still belongs to the row.
    EXPECT_EQ(geometry.RowAt(geometry.BandOf(1).topLeft() + QPointF(1, 1)), 1);
    // At the height of bar 0 but left of the plot, so only its x rules it out.
    EXPECT_FALSE(geometry.RowAt(QPointF(2, geometry.BarOf(0).center().y())).has_value());
}

TEST(PlotGeometry, MissingFiguresGiveNoBarAndNoCrash)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The row, the target and the window are all NaN, so nothing here gives the scale a range. It
    // must still come up with ticks.
    const PlotGeometry geometry({{{nan, nan, nan, QStringLiteral("1 / 2")}}, nan, nan, nan, {}}, QRectF(0, 0, 200, 100), Font);
    EXPECT_TRUE(geometry.BarOf(0).isNull());
    EXPECT_FALSE(geometry.Ticks().empty());
    QImage image(200, 100, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // There is nothing to compare afterwards; the test is that painting such a row, here row 0,
    // returns.
    DrawPlot(painter, geometry, 0);
}

// Painted into an image, each bar's colour starts where its worst-case low says and ends
// where its worst-case high says; the shading of the window lies around it.
TEST(PlotGeometry, PaintedBarsEndWhereTheWorstCasesSay)
{
    QImage image(640, 400, QImage::Format_ARGB32);
    image.fill(Qt::white);
    // The geometry has the image's own rectangle, so its coordinates are the image's pixels.
    const PlotGeometry geometry(Data, QRectF(image.rect()), Font);
    {
        // The inner block ends the painter before any pixel is read.
        QPainter painter(&image);
        DrawPlot(painter, geometry, -1);
    }
    // Bar 1 runs from 0.45 to 0.49 with its nominal at 0.47, the very centre. The sample is taken
    // 10 pixels to the left to miss the nominal's mark.
    const QColor bar = image.pixelColor(geometry.BarOf(1).center().toPoint() + QPoint(-10, 0));
    for (int row = 0; row < 3; ++row) {
        const QRectF r = geometry.BarOf(row);
        const int y = qRound(r.center().y());
        // Two pixels inside and three outside leave room for rounding and for softened edges.
        EXPECT_EQ(image.pixelColor(qRound(r.left()) + 2, y), bar) << "row " << row;
        EXPECT_EQ(image.pixelColor(qRound(r.right()) - 2, y), bar) << "row " << row;
        EXPECT_NE(image.pixelColor(qRound(r.left()) - 3, y), bar) << "row " << row;
        EXPECT_NE(image.pixelColor(qRound(r.right()) + 3, y), bar) << "row " << row;
    }
    const QRectF band = geometry.BandOf(1);
    // 0.53 is right of bar 1 but inside the window, while 0.555 is beyond the window's edge at
    // 0.55 and still on the scale.
    const QColor shade = image.pixelColor(qRound(geometry.XOf(0.53)), qRound(band.top() + 1));
    const QColor outside = image.pixelColor(qRound(geometry.XOf(0.555)), qRound(band.top() + 1));
    EXPECT_NE(shade, outside);
    EXPECT_NE(shade, bar);
}

// One plot height with one font size, both in pixels; the name appears in the trace of a failure.
struct SpacingCase {
    const char* Name;
    double Height;
    int Pixels;
};

// However tall the plot and however large its font, each row's label has a line of its
// own: the rows shown are those whose labels fit one under the other, and one more would
// not fit.
TEST(PlotGeometry, RowLabelsNeverOverlapAndAsManyRowsAsFitAreShown)
{
    const PlotData data = ManyRows(0.45, 0.55);
    for (const SpacingCase& spacing : {SpacingCase{"low plot", 130, 13}, SpacingCase{"laptop plot", 330, 13},
                                       SpacingCase{"large font", 330, 20}, SpacingCase{"tall plot", 900, 13}}) {
        SCOPED_TRACE(spacing.Name);
        const QRectF area(0, 0, 900, spacing.Height);
        const PlotGeometry geometry(data, area, PixelFont(spacing.Pixels));
        const int shown = geometry.ShownRows();
        ASSERT_GE(shown, 1);
        const double line = QFontMetricsF(PixelFont(spacing.Pixels)).height();
        EXPECT_DOUBLE_EQ(geometry.LineHeight(), line);
        // When all thirty rows are shown there is no further row that could fail to fit.
        if (shown < static_cast<int>(data.Rows.size())) {
            // If a line and its gap took 20 pixels in a plot 290 high, 14 rows would need 280 and
            // a 15th would need 300, so 14 would be right.
            EXPECT_GT((shown + 1) * (line + PlotGeometry::RowGap), geometry.PlotArea().height());
        }
        for (int row = 0; row < shown; ++row) {
            const QRectF label = geometry.LabelOf(row);
            EXPECT_DOUBLE_EQ(label.height(), line);
            EXPECT_TRUE(area.contains(label)) << row;
            EXPECT_LE(label.right(), geometry.PlotArea().left()) << row;
            EXPECT_NEAR(label.center().y(), geometry.BarOf(row).center().y(), 0.5) << row;
            // The box is no narrower than the text of the first label, so that label is not cut.
            EXPECT_GE(label.width(), QFontMetricsF(PixelFont(spacing.Pixels)).horizontalAdvance(data.Rows[0].Label));
            if (row > 0) {
                EXPECT_GE(label.top(), geometry.LabelOf(row - 1).bottom() + 1) << row;
            }
        }
        // Just above the plot's lower border there may be no row at all. The fallback 0 then
        // passes, since at least one row is shown.
        EXPECT_FALSE(geometry.RowAt(QPointF(geometry.PlotArea().center().x(), geometry.PlotArea().bottom() - 1))
                         .value_or(0) >= shown);
    }
}

TEST(PlotGeometry, AStripOfTwentyLinesShowsTwelveRowsOrMore)
{
    // Of twenty lines' height, at most eight may go to the legend, the scale, the title and the
    // gaps.
    const QRectF area(0, 0, 1300, 20 * QFontMetricsF(Font).height());
    EXPECT_GE(PlotGeometry(ManyRows(0.45, 0.55), area, Font).ShownRows(), 12);
}

// With a 5 % window around bars a few hundredths of a per cent wide, the bars fill the
// plot and the window's edges are marked at the borders with their values.
TEST(PlotGeometry, TheScaleFitsTheBarsAndMarksWindowEdgesBeyondIt)
{
    // The window is 0.05 wide and the bars together span 0.0026, a nineteenth of it. A scale that
    // took in the whole window would squeeze them into slivers.
    const PlotGeometry wide(ManyRows(0.475, 0.525), QRectF(0, 0, 900, 400), Font);
    const QRectF plot = wide.PlotArea();
    EXPECT_LT(wide.XOf(0.4987), plot.left() + plot.width() * 0.1);
    EXPECT_GT(wide.XOf(0.5013), plot.right() - plot.width() * 0.1);
    // The low edge comes first and the high edge second.
    const auto marks = wide.EdgeMarks();
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_FALSE(marks[0].High);
    EXPECT_DOUBLE_EQ(marks[0].Value, 0.475);
    EXPECT_TRUE(marks[1].High);
    EXPECT_DOUBLE_EQ(marks[1].Value, 0.525);
    EXPECT_LT(marks[0].Text.right(), marks[1].Text.left());
    EXPECT_GE(marks[0].Text.left(), plot.left());
    EXPECT_LE(marks[1].Text.right(), plot.right());
    // A tick's label under a mark's text would make both unreadable.
    for (const PlotTick& tick : wide.Ticks())
        for (const PlotEdgeMark& mark : marks)
            EXPECT_FALSE(wide.TickLabelOf(tick).intersects(mark.Text)) << tick.Value;
    EXPECT_EQ(wide.ScaleText(0.475), QStringLiteral("0.475"));

    // This window reaches only 0.0002 past the bars on each side, so both edges fit on the scale
    // and need no marks.
    const PlotGeometry near(ManyRows(0.4985, 0.5015), QRectF(0, 0, 900, 400), Font);
    EXPECT_TRUE(near.EdgeMarks().empty());
    EXPECT_GT(near.Window().left(), near.PlotArea().left());
    EXPECT_LT(near.Window().right(), near.PlotArea().right());
}

// The legend names the target, the window and the span in a line of its own above the
// plot; the quantity's name lies below the scale.
TEST(PlotGeometry, LegendAndAxisTitleKeepClearOfThePlotAndEachOther)
{
    const PlotGeometry geometry(ManyRows(0.45, 0.55), QRectF(0, 0, 900, 400), Font);
    const auto legend = geometry.Legend();
    ASSERT_EQ(legend.size(), 4u);
    QStringList texts;
    for (std::size_t entry = 0; entry < legend.size(); ++entry) {
        texts << legend[entry].Text;
        EXPECT_LE(legend[entry].TextBox.bottom(), geometry.PlotArea().top());
        EXPECT_LE(legend[entry].SampleBox.right(), legend[entry].TextBox.left());
        // Samples and texts alternate from left to right, each sample clear of the text before it.
        if (entry > 0) {
            EXPECT_LT(legend[entry - 1].TextBox.right(), legend[entry].SampleBox.left());
        }
    }
    EXPECT_EQ(texts.join(QLatin1Char('|')), QStringLiteral("Target|Acceptance window|Worst-case span|Nominal"));
    // 900 and 400 here and below are the width and height of the rectangle given to the geometry.
    EXPECT_LT(legend.back().TextBox.right(), 900);
    const QRectF title = geometry.AxisTitleBox();
    for (const PlotTick& tick : geometry.Ticks())
        EXPECT_LE(geometry.TickLabelOf(tick).bottom(), title.top());
    EXPECT_LE(title.bottom(), 400);
}

}  // namespace
}  // namespace zarvell::testing
