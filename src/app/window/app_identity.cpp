/*
 * Paints the program's icon in code, so no image file is loaded: AppIconImage draws it at one
 * size, and AppIcon collects such drawings into one QIcon. Painting on a QImage works without an
 * application object, but the QPixmap step in AppIcon needs a QGuiApplication to exist first.
 */
#include "app/window/app_identity.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace zarvell {

// Drawn on a 64 × 64 grid and scaled to the image, as the SVG icon is.
QImage AppIconImage(int side)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so the corners outside the rounded tile must be cleared.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Coordinates are now grid units: at side 32 the factor is 0.5, so the 60-unit tile is 30
    // pixels wide.
    painter.scale(side / 64.0, side / 64.0);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x2b, 0x5d, 0x8a));
    painter.drawRoundedRect(QRectF(2, 2, 60, 60), 12, 12);
    painter.setPen(QPen(QColor(0xe8, 0xe8, 0xe8), 3.5, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(8, 32), QPointF(56, 32));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xe6, 0xcf, 0x9c));
    painter.drawRoundedRect(QRectF(17, 22, 30, 20), 6, 6);
    const QColor bands[] = {QColor(0x7a, 0x4a, 0x1e), Qt::black, QColor(0xc8, 0x2a, 0x1e), QColor(0xc9, 0xa2, 0x27)};
    const double bandX[] = {22, 28, 34, 41};
    for (int i = 0; i < 4; ++i) {
        painter.setBrush(bands[i]);
        painter.drawRect(QRectF(bandX[i], 22, 3, 20));
    }
    return image;
}

QIcon AppIcon()
{
    QIcon icon;
    for (const int side : {16, 22, 24, 32, 48, 64, 128, 256})
        icon.addPixmap(QPixmap::fromImage(AppIconImage(side)));
    return icon;
}

}  // namespace zarvell
