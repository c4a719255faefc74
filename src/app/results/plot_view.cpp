#include "app/results/plot_view.h"

#include <algorithm>

#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include "app/results/results_model.h"

namespace zarvell {

PlotView::PlotView(const ResultsModel& model, QChar decimalSeparator, QWidget* parent)
    : QWidget(parent), model_(model), decimalSeparator_(decimalSeparator)
{
    setObjectName(QStringLiteral("PlotView"));
    setMouseTracking(true);
    setMinimumHeight(60);
    connect(&model_, &QAbstractItemModel::modelReset, this, qOverload<>(&QWidget::update));
}

void PlotView::SetSelectedRow(int row)
{
    selectedRow_ = row;
    update();
}

PlotData PlotView::Data() const
{
    PlotData data;
    const int rows = std::min(MaxRows, model_.rowCount());
    for (int row = 0; row < rows; ++row) {
        const ResultRecord& record = model_.RecordAt(row);
        data.Rows.push_back({record.WorstLow, record.WorstHigh, record.Nominal});
        data.Target = record.Target;
        data.WindowLow = record.WindowLow;
        data.WindowHigh = record.WindowHigh;
    }
    return data;
}

PlotGeometry PlotView::Geometry() const { return PlotGeometry(Data(), QRectF(rect())); }

void PlotView::Render(QPainter& painter, const QRectF& area) const
{
    painter.fillRect(area, palette().color(QPalette::Window));
    DrawPlot(painter, PlotGeometry(Data(), area), selectedRow_, decimalSeparator_);
}

void PlotView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (model_.rowCount() == 0) {
        painter.drawText(rect(), Qt::AlignCenter, QStringLiteral("No results to plot"));
        return;
    }
    Render(painter, QRectF(rect()));
}

void PlotView::mouseMoveEvent(QMouseEvent* event)
{
    const auto row = Geometry().RowAt(event->position());
    if (!row || !describe_) {
        QToolTip::hideText();
        return;
    }
    QToolTip::showText(event->globalPosition().toPoint(), describe_(*row), this);
}

void PlotView::mousePressEvent(QMouseEvent* event)
{
    if (const auto row = Geometry().RowAt(event->position()))
        Q_EMIT RowClicked(*row);
}

}  // namespace zarvell
