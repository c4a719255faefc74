#include "app/pages/arrangement_diagram.h"

#include <algorithm>
#include <array>

#include <QPainter>
#include <QRectF>

namespace zarvell {
namespace {

constexpr double GroundWidth = 24.0;
constexpr double JunctionRadius = 2.0;
constexpr double TerminalRadius = 2.5;
constexpr double LabelGap = 3.0;

using WirePoints = std::initializer_list<QPointF>;

QPolygonF Wire(WirePoints points)
{
    return QPolygonF(QList<QPointF>(points));
}

DiagramResistor Labelled(QPointF centre, const char* label, LabelSide side = LabelSide::Left)
{
    return {centre, QString::fromLatin1(label), side};
}

DiagramResistor Unlabelled(QPointF centre)
{
    return {centre, {}, LabelSide::Left};
}

DiagramDrawing TwoR()
{
    return {{Wire({{6, 14}, {64, 14}, {64, 30}}), Wire({{64, 62}, {64, 98}}), Wire({{64, 84}, {122, 84}}),
             Wire({{64, 130}, {64, 142}})},
            {Labelled({64, 46}, "R1"), Labelled({64, 114}, "R2")},
            {{64, 142}},
            {{64, 84}},
            {{6, 14}, {122, 84}}};
}

DiagramDrawing ThreeRSP()
{
    return {{Wire({{6, 14}, {64, 14}, {64, 30}}), Wire({{64, 62}, {64, 96}}), Wire({{64, 84}, {122, 84}}),
             Wire({{40, 106}, {40, 96}, {88, 96}, {88, 106}}), Wire({{40, 138}, {40, 148}}),
             Wire({{88, 138}, {88, 148}})},
            {Labelled({64, 46}, "R1"), Labelled({40, 122}, "R2"), Labelled({88, 122}, "R3", LabelSide::Right)},
            {{40, 148}, {88, 148}},
            {{64, 84}, {64, 96}},
            {{6, 14}, {122, 84}}};
}

DiagramDrawing ThreeRPS()
{
    return {{Wire({{6, 14}, {64, 14}, {64, 24}}), Wire({{40, 34}, {40, 24}, {88, 24}, {88, 34}}),
             Wire({{40, 66}, {40, 76}, {88, 76}, {88, 66}}), Wire({{64, 76}, {64, 104}}),
             Wire({{64, 92}, {122, 92}}), Wire({{64, 136}, {64, 148}})},
            {Labelled({40, 50}, "R1"), Labelled({88, 50}, "R3", LabelSide::Right), Labelled({64, 120}, "R2")},
            {{64, 148}},
            {{64, 24}, {64, 76}, {64, 92}},
            {{6, 14}, {122, 92}}};
}

DiagramDrawing ThreeR2SS()
{
    return {{Wire({{6, 12}, {64, 12}, {64, 22}}), Wire({{64, 54}, {64, 68}}), Wire({{64, 100}, {64, 132}}),
             Wire({{64, 118}, {122, 118}}), Wire({{64, 164}, {64, 178}})},
            {Labelled({64, 38}, "R1"), Labelled({64, 84}, "R2"), Labelled({64, 148}, "R3")},
            {{64, 178}},
            {{64, 118}},
            {{6, 12}, {122, 118}}};
}

DiagramDrawing ThreeRS2S()
{
    return {{Wire({{6, 12}, {64, 12}, {64, 22}}), Wire({{64, 54}, {64, 84}}), Wire({{64, 70}, {122, 70}}),
             Wire({{64, 116}, {64, 132}}), Wire({{64, 164}, {64, 178}})},
            {Labelled({64, 38}, "R1"), Labelled({64, 100}, "R2"), Labelled({64, 148}, "R3")},
            {{64, 178}},
            {{64, 70}},
            {{6, 12}, {122, 70}}};
}

// Resistors side by side at the given columns between two bars, the terminals above and
// below the middle.
DiagramDrawing SideBySide(std::initializer_list<double> columns)
{
    const double left = *columns.begin();
    const double right = *(columns.end() - 1);
    DiagramDrawing drawing{{Wire({{64, 14}, {64, 36}}), Wire({{left, 36}, {right, 36}}),
                                 Wire({{left, 96}, {right, 96}}), Wire({{64, 96}, {64, 118}})},
                                {},
                                {},
                                {{64, 36}, {64, 96}},
                                {{64, 14}, {64, 118}}};
    for (const double x : columns) {
        drawing.Wires.push_back(Wire({{x, 36}, {x, 50}}));
        drawing.Wires.push_back(Wire({{x, 82}, {x, 96}}));
        drawing.Resistors.push_back(Unlabelled({x, 66}));
    }
    return drawing;
}

DiagramDrawing TwoRS()
{
    return {{Wire({{64, 14}, {64, 30}}), Wire({{64, 62}, {64, 76}}), Wire({{64, 108}, {64, 124}})},
            {Unlabelled({64, 46}), Unlabelled({64, 92})},
            {},
            {},
            {{64, 14}, {64, 124}}};
}

void DrawResistor(QPainter& painter, const DiagramResistor& resistor)
{
    const QSizeF size = DiagramResistorSize;
    const QRectF body(resistor.Centre - QPointF(size.width() / 2, size.height() / 2), size);
    painter.setBrush(Qt::white);
    painter.drawRect(body);
    if (resistor.Label.isEmpty())
        return;
    const double reach = 30.0;
    const bool left = resistor.Side == LabelSide::Left;
    const QRectF labelBox(left ? body.left() - LabelGap - reach : body.right() + LabelGap, body.top(), reach,
                          body.height());
    painter.drawText(labelBox, (left ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter, resistor.Label);
}

void DrawGround(QPainter& painter, QPointF top)
{
    for (int bar = 0; bar < 3; ++bar) {
        const double half = (GroundWidth - bar * 10.0) / 2;
        const double y = top.y() + bar * 6.0;
        painter.drawLine(QPointF(top.x() - half, y), QPointF(top.x() + half, y));
    }
}

void DrawDrawing(QPainter& painter, const DiagramDrawing& drawing)
{
    painter.setBrush(Qt::NoBrush);
    for (const QPolygonF& wire : drawing.Wires)
        painter.drawPolyline(wire);
    for (const QPointF& ground : drawing.Grounds)
        DrawGround(painter, ground);
    for (const DiagramResistor& resistor : drawing.Resistors)
        DrawResistor(painter, resistor);
    painter.setBrush(Qt::black);
    for (const QPointF& junction : drawing.Junctions)
        painter.drawEllipse(junction, JunctionRadius, JunctionRadius);
    painter.setBrush(Qt::white);
    for (const QPointF& terminal : drawing.Terminals)
        painter.drawEllipse(terminal, TerminalRadius, TerminalRadius);
}

}  // namespace

const DiagramDrawing& ArrangementDrawing(ArrangementKind arrangement)
{
    static const std::array<DiagramDrawing, ArrangementCount> drawings = {
        TwoR(), ThreeRSP(), ThreeRPS(), ThreeR2SS(), ThreeRS2S(), SideBySide({40, 88}), TwoRS(),
        SideBySide({28, 64, 100}),
    };
    return drawings[static_cast<std::size_t>(arrangement)];
}

void DrawArrangement(QPainter& painter, const QRectF& target, ArrangementKind arrangement)
{
    painter.save();
    painter.fillRect(target, Qt::white);
    const double scale = std::min(target.width() / DiagramSize.width(), target.height() / DiagramSize.height());
    painter.translate(target.center() - QPointF(DiagramSize.width(), DiagramSize.height()) * scale / 2);
    painter.scale(scale, scale);
    // Lines one unit wide sit on the middle of a pixel, so they stay sharp at whole scales.
    painter.translate(0.5, 0.5);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1.0, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    QFont font = painter.font();
    font.setPixelSize(11);
    painter.setFont(font);
    DrawDrawing(painter, ArrangementDrawing(arrangement));
    painter.restore();
}

}  // namespace zarvell
