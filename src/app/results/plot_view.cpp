#include "app/results/plot_view.h"

#include <algorithm>
#include <string>

#include <QFontInfo>
#include <QMouseEvent>
#include <QPainter>
#include <QStringList>
#include <QToolTip>

#include "app/results/results_model.h"
#include "records/plot_figures.h"

namespace zarvell {

PlotView::PlotView(const ResultsModel& model, const NumberSeparators& separators, QWidget* parent)
    : QWidget(parent), model_(model), separators_(separators)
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
    data.Separators = separators_;
    data.AxisTitle = QString::fromStdString(PlotAxisTitle(model_.Kind()));
    const int rows = std::min(MaxRows, model_.rowCount());
    for (int row = 0; row < rows; ++row) {
        const ResultRecord& record = model_.RecordAt(row);
        data.Rows.push_back({record.WorstLow, record.WorstHigh, record.Nominal,
                             QString::fromStdString(PlotPartsLabel(record, separators_))});
        data.Target = record.Target;
        data.WindowLow = record.WindowLow;
        data.WindowHigh = record.WindowHigh;
    }
    return data;
}

// The widget's font in pixels, so that a saved image has the labels the screen has.
PlotGeometry PlotView::Geometry(const QRectF& area) const
{
    QFont font = this->font();
    font.setPixelSize(QFontInfo(font).pixelSize());
    return PlotGeometry(Data(), area, font);
}

void PlotView::Render(QPainter& painter, const QRectF& area) const
{
    painter.fillRect(area, palette().color(QPalette::Window));
    DrawPlot(painter, Geometry(area), -1);
}

void PlotView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (model_.rowCount() == 0) {
        painter.drawText(rect(), Qt::AlignCenter, QStringLiteral("No results to plot"));
        return;
    }
    painter.fillRect(rect(), palette().color(QPalette::Window));
    DrawPlot(painter, Geometry(QRectF(rect())), selectedRow_);
}

void PlotView::mouseMoveEvent(QMouseEvent* event)
{
    const auto row = Geometry(QRectF(rect())).RowAt(event->position());
    if (!row || !describe_) {
        QToolTip::hideText();
        return;
    }
    QToolTip::showText(event->globalPosition().toPoint(), describe_(*row), this);
}

void PlotView::mousePressEvent(QMouseEvent* event)
{
    if (const auto row = Geometry(QRectF(rect())).RowAt(event->position()))
        Q_EMIT RowClicked(*row);
}

}  // namespace zarvell
