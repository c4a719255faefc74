/*
 * Draws an embossed logo by stroking one path three times in different greys. DrawAboutLogo fills
 * the background and maps the logo's grid onto the target, then takes the path from LogoShape and
 * strokes it in layers.
 */
#include "app/help/about_logo.h"

#include <QPainter>
#include <QPainterPath>

namespace zarvell {
namespace {

// The logo on a 249 × 176 grid: a resistor's zigzag across a ring, in the lower right
// where the labels leave room.
QPainterPath LogoShape()
{
    constexpr QPointF Centre(180, 112);
    constexpr double Step = 11.0;
    QPainterPath path;
    path.addEllipse(Centre, 54, 54);
    // Starts a new subpath, so no line joins the ring to the lead.
    path.moveTo(112, Centre.y());
    double x = 136.0;
    path.lineTo(x, Centre.y());
    // Eight teeth of 11 units carry x from 136 to 224, alternately up and down and back to the
    // centre line each time.
    for (int tooth = 0; tooth < 8; ++tooth) {
        x += Step;
        path.lineTo(x - Step / 2, Centre.y() + (tooth % 2 == 0 ? -17 : 17));
        path.lineTo(x, Centre.y());
    }
    path.lineTo(244, Centre.y());
    return path;
}

}  // namespace

void DrawAboutLogo(QPainter& painter, const QRectF& target)
{
    painter.save();
    painter.fillRect(target, QColor(0xdc, 0xdc, 0xdc));
    painter.translate(target.topLeft());
    painter.scale(target.width() / 249.0, target.height() / 176.0);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPainterPath logo = LogoShape();
    // Order matters: the light and dark copies go first, then the unshifted one in the
    // background's colour covers their middle and leaves only the rims.
    const struct {
        QPointF Offset;
        QColor Colour;
    } layers[] = {{{-1.5, -1.5}, QColor(0xf6, 0xf6, 0xf6)}, {{1.5, 1.5}, QColor(0xb4, 0xb4, 0xb4)},
                  {{0, 0}, QColor(0xdc, 0xdc, 0xdc)}};
    for (const auto& layer : layers) {
        painter.setPen(QPen(layer.Colour, 9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(logo.translated(layer.Offset));
    }
    painter.restore();
}

}  // namespace zarvell
