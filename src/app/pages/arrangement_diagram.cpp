#include "app/pages/arrangement_diagram.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <span>

#include <QPainter>
#include <QRectF>

namespace zarvell {
namespace {

constexpr double GroundWidth = 24.0;
constexpr double JunctionRadius = 2.0;
constexpr double TerminalRadius = 2.5;
constexpr double LabelGap = 3.0;

// Where the parts go: the arms hang from the middle column, the input comes in from the
// left at the top, and the output leaves to the right at the tap.
constexpr double Middle = 64.0;
constexpr double TopRow = 14.0;
constexpr double InputColumn = 6.0;
constexpr double OutputColumn = 122.0;
constexpr double Lead = 14.0;  // a wire between two parts
constexpr double Leg = 10.0;  // a side-by-side member's wire to its bar
constexpr double BodyHeight = DiagramResistorSize.height();

QPolygonF Wire(std::initializer_list<QPointF> points)
{
    return QPolygonF(QList<QPointF>(points));
}

void AddVerticalWire(DiagramDrawing& drawing, double x, double from, double to)
{
    drawing.Wires.push_back(Wire({{x, from}, {x, to}}));
}

// A divider's resistors carry their names (slot 0 is R1); a combined resistor's do not.
void AddResistor(DiagramDrawing& drawing, QPointF centre, int slot, bool labelled, LabelSide side)
{
    drawing.Resistors.push_back({centre, labelled ? QStringLiteral("R%1").arg(slot + 1) : QString(), side});
}

// One member, or several in series, one below the other from top; returns the bottom end.
double PlaceInLine(DiagramDrawing& drawing, std::span<const int> members, double top, bool labelled)
{
    double y = top;
    for (std::size_t n = 0; n < members.size(); ++n) {
        if (n > 0) {
            AddVerticalWire(drawing, Middle, y, y + Lead);
            y += Lead;
        }
        AddResistor(drawing, {Middle, y + BodyHeight / 2}, members[n], labelled, LabelSide::Left);
        y += BodyHeight;
    }
    return y;
}

// Members in parallel, side by side between a bar at top and one below them, each bar
// joined to the middle column; returns the lower bar's height. Names sit outside the row.
double PlaceSideBySide(DiagramDrawing& drawing, std::span<const int> members, double top, bool labelled)
{
    // Two stand wide apart; three share a narrower pitch to stay inside the frame.
    const double pitch = members.size() == 2 ? 48.0 : 36.0;
    const double left = Middle - pitch * static_cast<double>(members.size() - 1) / 2;
    const double right = left + pitch * static_cast<double>(members.size() - 1);
    const double bottom = top + Leg + BodyHeight + Leg;
    drawing.Wires.push_back(Wire({{left, top + Leg}, {left, top}, {right, top}, {right, top + Leg}}));
    drawing.Wires.push_back(Wire({{left, bottom - Leg}, {left, bottom}, {right, bottom}, {right, bottom - Leg}}));
    drawing.Junctions.push_back({Middle, top});
    drawing.Junctions.push_back({Middle, bottom});
    for (std::size_t n = 0; n < members.size(); ++n) {
        const double x = left + pitch * static_cast<double>(n);
        if (n > 0 && n + 1 < members.size()) {
            AddVerticalWire(drawing, x, top, top + Leg);
            AddVerticalWire(drawing, x, bottom - Leg, bottom);
        }
        const LabelSide side = n + 1 == members.size() ? LabelSide::Right : LabelSide::Left;
        AddResistor(drawing, {x, top + Leg + BodyHeight / 2}, members[n], labelled, side);
    }
    return bottom;
}

// Places an arm's members by its form from top down; returns where the arm ends below.
double PlaceArm(DiagramDrawing& drawing, const ArmLayout& arm, double top, bool labelled)
{
    const bool sideBySide = arm.Form == ArmForm::Parallel || arm.Form == ArmForm::ThreeParallel;
    return sideBySide ? PlaceSideBySide(drawing, arm.Members(), top, labelled)
                      : PlaceInLine(drawing, arm.Members(), top, labelled);
}

const ArmLayout& ArmOn(const ArrangementFacts& facts, ArmSide side)
{
    return *std::ranges::find(facts.Arms(), side, &ArmLayout::Side);
}

// The input at the top left feeds the top arm; the tap below it is the output, leaving to
// the right; the bottom arm runs from the tap to ground.
DiagramDrawing DividerDrawing(const ArrangementFacts& facts)
{
    DiagramDrawing drawing;
    drawing.Terminals.push_back({InputColumn, TopRow});
    drawing.Wires.push_back(Wire({{InputColumn, TopRow}, {Middle, TopRow}, {Middle, TopRow + Lead}}));
    const double topEnd = PlaceArm(drawing, ArmOn(facts, ArmSide::Top), TopRow + Lead, true);
    const double tap = topEnd + Lead;
    AddVerticalWire(drawing, Middle, topEnd, tap + Lead);
    drawing.Wires.push_back(Wire({{Middle, tap}, {OutputColumn, tap}}));
    drawing.Junctions.push_back({Middle, tap});
    drawing.Terminals.push_back({OutputColumn, tap});
    const double bottomEnd = PlaceArm(drawing, ArmOn(facts, ArmSide::Bottom), tap + Lead, true);
    AddVerticalWire(drawing, Middle, bottomEnd, bottomEnd + Lead);
    drawing.Grounds.push_back({Middle, bottomEnd + Lead});
    return drawing;
}

// The one arm between a terminal above and one below, its resistors unnamed.
DiagramDrawing CombinedDrawing(const ArrangementFacts& facts)
{
    DiagramDrawing drawing;
    drawing.Terminals.push_back({Middle, TopRow});
    AddVerticalWire(drawing, Middle, TopRow, TopRow + Lead);
    const double end = PlaceArm(drawing, ArmOn(facts, ArmSide::Whole), TopRow + Lead, false);
    AddVerticalWire(drawing, Middle, end, end + Lead);
    drawing.Terminals.push_back({Middle, end + Lead});
    return drawing;
}

DiagramDrawing DrawingOf(const ArrangementFacts& facts)
{
    return facts.IsDivider ? DividerDrawing(facts) : CombinedDrawing(facts);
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
    static const std::array<DiagramDrawing, ArrangementCount> Drawings = [] {
        std::array<DiagramDrawing, ArrangementCount> all;
        for (const ArrangementFacts& facts : Arrangements)
            all[static_cast<std::size_t>(facts.Kind)] = DrawingOf(facts);
        return all;
    }();
    return Drawings[static_cast<std::size_t>(arrangement)];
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
