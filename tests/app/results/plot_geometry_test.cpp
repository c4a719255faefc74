#include <gtest/gtest.h>

#include <limits>

#include <QImage>
#include <QPainter>

#include "app/results/plot_geometry.h"

namespace zarvell::testing {
namespace {

const PlotData Data{{{0.48, 0.52, 0.5}, {0.45, 0.49, 0.47}, {0.51, 0.56, 0.535}}, 0.5, 0.45, 0.55};

TEST(PlotGeometry, BarsRunFromWorstLowToWorstHighOnOneScale)
{
    const PlotGeometry geometry(Data, QRectF(0, 0, 640, 400));
    const QRectF plot = geometry.PlotArea();
    for (int row = 0; row < 3; ++row) {
        const QRectF bar = geometry.BarOf(row);
        EXPECT_DOUBLE_EQ(bar.left(), geometry.XOf(Data.Rows[static_cast<std::size_t>(row)].Low));
        EXPECT_DOUBLE_EQ(bar.right(), geometry.XOf(Data.Rows[static_cast<std::size_t>(row)].High));
        EXPECT_TRUE(geometry.BandOf(row).contains(bar)) << row;
    }
    EXPECT_LT(geometry.BarOf(0).top(), geometry.BarOf(1).top());
    EXPECT_GT(geometry.XOf(0.45), plot.left());
    EXPECT_LT(geometry.XOf(0.56), plot.right());
    EXPECT_DOUBLE_EQ(geometry.TargetX(), (geometry.XOf(0.45) + geometry.XOf(0.55)) / 2);
    EXPECT_DOUBLE_EQ(geometry.Window().left(), geometry.XOf(0.45));
    EXPECT_DOUBLE_EQ(geometry.Window().right(), geometry.XOf(0.55));
}

TEST(PlotGeometry, PointsFindTheirRowAndNothingOutsideThePlot)
{
    const PlotGeometry geometry(Data, QRectF(0, 0, 640, 400));
    EXPECT_EQ(geometry.RowAt(geometry.BarOf(2).center()), 2);
    EXPECT_EQ(geometry.RowAt(geometry.BandOf(1).topLeft() + QPointF(1, 1)), 1);
    EXPECT_FALSE(geometry.RowAt(QPointF(2, geometry.BarOf(0).center().y())).has_value());
}

TEST(PlotGeometry, MissingFiguresGiveNoBarAndNoCrash)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const PlotGeometry geometry({{{nan, nan, nan}}, nan, nan, nan}, QRectF(0, 0, 200, 100));
    EXPECT_TRUE(geometry.BarOf(0).isNull());
    EXPECT_FALSE(geometry.Ticks().empty());
    QImage image(200, 100, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    DrawPlot(painter, geometry, 0, QLatin1Char(','));
}

// Painted into an image, each bar's colour starts where its worst-case low says and ends
// where its worst-case high says; the shading of the window lies around it.
TEST(PlotGeometry, PaintedBarsEndWhereTheWorstCasesSay)
{
    QImage image(640, 400, QImage::Format_ARGB32);
    image.fill(Qt::white);
    const PlotGeometry geometry(Data, QRectF(image.rect()));
    {
        QPainter painter(&image);
        DrawPlot(painter, geometry, -1, QLatin1Char('.'));
    }
    const QColor bar = image.pixelColor(geometry.BarOf(1).center().toPoint() + QPoint(-10, 0));
    for (int row = 0; row < 3; ++row) {
        const QRectF r = geometry.BarOf(row);
        const int y = qRound(r.center().y());
        EXPECT_EQ(image.pixelColor(qRound(r.left()) + 2, y), bar) << "row " << row;
        EXPECT_EQ(image.pixelColor(qRound(r.right()) - 2, y), bar) << "row " << row;
        EXPECT_NE(image.pixelColor(qRound(r.left()) - 3, y), bar) << "row " << row;
        EXPECT_NE(image.pixelColor(qRound(r.right()) + 3, y), bar) << "row " << row;
    }
    const QRectF band = geometry.BandOf(1);
    const QColor shade = image.pixelColor(qRound(geometry.XOf(0.53)), qRound(band.top() + 1));
    const QColor outside = image.pixelColor(qRound(geometry.XOf(0.555)), qRound(band.top() + 1));
    EXPECT_NE(shade, outside);
    EXPECT_NE(shade, bar);
}

}  // namespace
}  // namespace zarvell::testing
