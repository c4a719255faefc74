#pragma once

class QPainter;
class QRectF;

namespace zarvell {

// The About box's background: the maker's logo, embossed in pale grey, filling target.
void DrawAboutLogo(QPainter& painter, const QRectF& target);

}  // namespace zarvell
