#pragma once

#include <vector>

#include <QPointF>
#include <QPolygonF>
#include <QSizeF>
#include <QString>

#include "engine/arrangement.h"

class QPainter;
class QRectF;

namespace zarvell {

// The picture of an arrangement, as data in a 128 × 203 frame: divider pictures run from
// the input at the top left through the top arm to the tap, whose output line leaves to
// the right, and through the bottom arm to ground; resistor-value pictures show the
// resistors alone between two terminals.
inline constexpr QSizeF DiagramSize{128.0, 203.0};

enum class LabelSide { Left, Right };

// An upright resistor body of DiagramResistorSize centred on Centre; Label is empty for
// the unlabelled resistor-value pictures.
struct DiagramResistor {
    QPointF Centre;
    QString Label;
    LabelSide Side = LabelSide::Left;
};

inline constexpr QSizeF DiagramResistorSize{12.0, 32.0};

struct DiagramDrawing {
    std::vector<QPolygonF> Wires;
    std::vector<DiagramResistor> Resistors;
    std::vector<QPointF> Grounds;     // where the wire meets the top bar of a ground symbol
    std::vector<QPointF> Junctions;   // joints drawn as dots
    std::vector<QPointF> Terminals;   // the open ends: input, output
};

// The picture, laid out from the arrangement's arms in the core's table: each arm's members
// in a line or side by side by its form, the arms one above the other for a divider.
[[nodiscard]] const DiagramDrawing& ArrangementDrawing(ArrangementKind arrangement);

// Paints the picture on white, scaled evenly to fit target and centred in it.
void DrawArrangement(QPainter& painter, const QRectF& target, ArrangementKind arrangement);

}  // namespace zarvell
