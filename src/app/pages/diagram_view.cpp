/*
 * Paints one arrangement's diagram in a widget of fixed size; ShowDiagram stores the kind and
 * schedules a repaint, and paintEvent draws whichever kind is stored by then.
 */
#include "app/pages/diagram_view.h"

#include <QPainter>

#include "app/pages/arrangement_diagram.h"

namespace zarvell {

DiagramView::DiagramView(const QString& name, ArrangementKind shown, QWidget* parent) : QWidget(parent), shown_(shown)
{
    setObjectName(name);
    setFixedSize(DiagramSize.toSize());
}

void DiagramView::ShowDiagram(ArrangementKind arrangement)
{
    shown_ = arrangement;
    update();
}

void DiagramView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    DrawArrangement(painter, rect(), shown_);
}

}  // namespace zarvell
