/*
 * Checks the arrangement pictures in two ways: by the geometry that ArrangementDrawing returns,
 * and by the pixels DrawArrangement leaves on an image. Painted makes the image and InkBounds
 * reduces it to the box around the pixels that are not white, so the parametrised tests can
 * compare position and size without a stored reference picture. The rows of DiagramCase give the
 * expected resistor count, labels and height for an arrangement, and a last test compares the
 * painted pictures with one another.
 */
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QRectF>

#include "app/pages/arrangement_diagram.h"
#include "support/row_names.h"

namespace zarvell::testing {
namespace {

const QRectF Frame(QPointF(0, 0), DiagramSize);

// Fills the image red before drawing, so a spot the drawing fails to cover with its own white
// background counts as ink and upsets the bounds.
QImage Painted(ArrangementKind arrangement, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::red);
    QPainter painter(&image);
    DrawArrangement(painter, QRectF(QPointF(0, 0), size), arrangement);
    return image;
}

// The smallest rectangle holding every pixel that is not white.
std::optional<QRect> InkBounds(const QImage& image)
{
    // Stays empty when the whole image is white, which callers must rule out before reading the
    // box.
    std::optional<QRect> bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                bounds = bounds ? bounds->united(QRect(x, y, 1, 1)) : QRect(x, y, 1, 1);
    return bounds;
}

struct DiagramCase {
    const char* Name;
    ArrangementKind Arrangement;
    int Resistors;
    // True for the divider arrangements, which carry R labels and a ground; the others have
    // neither.
    bool Labelled;
    bool UsesFullHeight;
};

class Diagram : public ::testing::TestWithParam<DiagramCase> {};

TEST_P(Diagram, KeepsEveryPartInsideItsFrame)
{
    const DiagramDrawing& drawing = ArrangementDrawing(GetParam().Arrangement);
    for (const QPolygonF& wire : drawing.Wires)
        for (const QPointF& point : wire)
            EXPECT_TRUE(Frame.contains(point)) << point.x() << "," << point.y();
    for (const DiagramResistor& resistor : drawing.Resistors) {
        // Centre less half the size is the body's top left corner.
        const QRectF body(resistor.Centre - QPointF(DiagramResistorSize.width(), DiagramResistorSize.height()) / 2,
                          DiagramResistorSize);
        EXPECT_TRUE(Frame.contains(body));
    }
}

TEST_P(Diagram, ShowsItsResistorsLabelledInOrderWhereItIsADivider)
{
    const DiagramDrawing& drawing = ArrangementDrawing(GetParam().Arrangement);
    ASSERT_EQ(static_cast<int>(drawing.Resistors.size()), GetParam().Resistors);
    QStringList labels;
    for (const DiagramResistor& resistor : drawing.Resistors)
        if (!resistor.Label.isEmpty())
            labels.append(resistor.Label);
    // Sorting leaves the drawing free to list its resistors in any order, while a missing or
    // repeated label still fails.
    labels.sort();
    // For a two resistor divider mid(0, 2) keeps R1 and R2.
    const QStringList expected = GetParam().Labelled
                                     ? QStringList{"R1", "R2", "R3"}.mid(0, GetParam().Resistors)
                                     : QStringList{};
    EXPECT_EQ(labels, expected);
    EXPECT_EQ(drawing.Terminals.size(), 2u);
    EXPECT_EQ(drawing.Grounds.empty(), !GetParam().Labelled);
}

TEST_P(Diagram, PaintsOnWhiteAndFillsTheHeightOnlyWithThreeInALine)
{
    const QImage image = Painted(GetParam().Arrangement, DiagramSize.toSize());
    const auto ink = InkBounds(image);
    ASSERT_TRUE(ink.has_value());
    EXPECT_EQ(image.pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(127, 202), qRgb(255, 255, 255));
    // The comparison works both ways: ink must pass row 180 of 203 where the row says so, and must
    // stop at or above it otherwise.
    EXPECT_EQ(ink->bottom() > 180, GetParam().UsesFullHeight) << "lowest ink at " << ink->bottom();
}

TEST_P(Diagram, ScalesEvenlyWithoutLosingDetail)
{
    const auto small = InkBounds(Painted(GetParam().Arrangement, DiagramSize.toSize()));
    const auto large = InkBounds(Painted(GetParam().Arrangement, DiagramSize.toSize() * 3));
    ASSERT_TRUE(small && large);
    // One pixel of rounding in the small picture is three in the large one: a left edge at 10 may
    // land anywhere from 27 to 33.
    EXPECT_NEAR(large->left(), small->left() * 3, 3);
    EXPECT_NEAR(large->top(), small->top() * 3, 3);
    EXPECT_NEAR(large->width(), small->width() * 3, 4);
    EXPECT_NEAR(large->height(), small->height() * 3, 4);
}

TEST_P(Diagram, KeepsItsShapeInAWiderTargetAndCentresIt)
{
    // The height of 203 holds the scale at one, so 256 of the 384 pixels across are spare and 128
    // go to each side.
    const QImage wide = Painted(GetParam().Arrangement, QSize(128 * 3, 203));
    const auto ink = InkBounds(wide);
    const auto fitted = InkBounds(Painted(GetParam().Arrangement, DiagramSize.toSize()));
    ASSERT_TRUE(ink && fitted);
    EXPECT_EQ(ink->size(), fitted->size());
    EXPECT_EQ(ink->left(), fitted->left() + 128);
}

INSTANTIATE_TEST_SUITE_P(
    EachArrangement, Diagram,
    ::testing::Values(DiagramCase{"2R", ArrangementKind::R2, 2, true, false},
                      DiagramCase{"3R S P", ArrangementKind::R3SP, 3, true, false},
                      DiagramCase{"3R P S", ArrangementKind::R3PS, 3, true, false},
                      DiagramCase{"3R 2S S", ArrangementKind::R32SS, 3, true, true},
                      DiagramCase{"3R S 2S", ArrangementKind::R3S2S, 3, true, true},
                      DiagramCase{"2R P", ArrangementKind::R2P, 2, false, false},
                      DiagramCase{"2R S", ArrangementKind::R2S, 2, false, false},
                      DiagramCase{"3R P", ArrangementKind::R3P, 3, false, false}),
    ByRowName());

TEST(DiagramSet, NoTwoPicturesAreAlike)
{
    // Starting b at a + 1 meets each pair once. The casts need the kinds to be numbered from 0
    // without gaps.
    for (std::size_t a = 0; a < ArrangementCount; ++a)
        for (std::size_t b = a + 1; b < ArrangementCount; ++b)
            EXPECT_NE(Painted(static_cast<ArrangementKind>(a), DiagramSize.toSize()),
                      Painted(static_cast<ArrangementKind>(b), DiagramSize.toSize()))
                << a << " and " << b;
}

}  // namespace
}  // namespace zarvell::testing
