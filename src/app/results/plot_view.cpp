/*
 * Shows a run of the results table's rows as a plot, and links its rows back to the table. Data
 * picks the run and collects its figures, Geometry lays them out, and painting, hovering and
 * clicking each build both anew. Inside the plot rows count from 0; FirstRow converts them to
 * table rows. RememberShown keeps the run last painted or clicked, so that the next choice of rows
 * can start from it.
 */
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
    // The remembered first row belongs to the old table and says nothing about the new one.
    connect(&model_, &QAbstractItemModel::modelReset, this, [this] {
        shownFirst_.reset();
        update();
    });
}

void PlotView::SetSelectedRow(int row)
{
    selectedRow_ = row;
    update();
}

void PlotView::SetBuilds(std::optional<RecordBuilds> builds)
{
    builds_ = std::move(builds);
    update();
}

PlotData PlotView::Data(const QRectF& area) const
{
    PlotData data;
    data.Separators = separators_;
    data.AxisTitle = QString::fromStdString(PlotAxisTitle(model_.Kind()));
    const auto total = static_cast<std::size_t>(model_.rowCount());
    // An empty table has to leave here: total - 1 below is unsigned and would wrap round.
    if (total == 0)
        return data;
    // The widest note of this table, whichever rows it names.
    data.NoteRoom = QString::fromStdString(PlotRowsNote({total - 1, 2}, total, separators_));
    // Uses the same area, font and note room as the geometry will, so the rows chosen here are the
    // rows it shows.
    const int fitting = std::min(MaxRows, PlotGeometry::FittingRows(area, PixelFont(), data.NoteRoom));
    const RowRun inView = TableView();
    // The remembered first row counts only while the table's view is the one it was stored with;
    // after scrolling, the run is chosen without it.
    const RowRun shown = PlotRowRun(total, inView, static_cast<std::size_t>(std::max(fitting, 0)),
                                    selectedRow_ < 0 ? std::nullopt : std::optional<std::size_t>(selectedRow_),
                                    inView == shownInView_ ? shownFirst_ : std::nullopt);
    data.Note = QString::fromStdString(PlotRowsNote(shown, total, separators_));
    data.FirstRow = static_cast<int>(shown.First);
    for (std::size_t row = shown.First; row < shown.First + shown.Count; ++row) {
        const ResultRecord& record = model_.RecordAt(static_cast<int>(row));
        data.Rows.push_back({record.WorstLow, record.WorstHigh, record.Nominal,
                             QString::fromStdString(PlotPartsLabel(record, separators_))});
        // The plot has a single target and window, so those of the last row in the run stand.
        data.Target = record.Target;
        data.WindowLow = record.WindowLow;
        data.WindowHigh = record.WindowHigh;
        // With the run starting at table row 14, a selected row 17 gives SpreadRow 3.
        if (builds_ && static_cast<int>(row) == selectedRow_) {
            data.Spread = builds_->FiguresOf(record);
            data.SpreadRow = static_cast<int>(row - shown.First);
        }
    }
    return data;
}

// The widget's font in pixels, so that a saved image has the labels the screen has.
QFont PlotView::PixelFont() const
{
    QFont font = this->font();
    font.setPixelSize(QFontInfo(font).pixelSize());
    return font;
}

PlotGeometry PlotView::Geometry(const QRectF& area) const
{
    return PlotGeometry(Data(area), area, PixelFont());
}

void PlotView::Render(QPainter& painter, const QRectF& area) const
{
    painter.fillRect(area, palette().color(QPalette::Window));
    // With -1 neither the highlight nor the histogram of builds is drawn, whatever is selected in
    // the window.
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
    const PlotGeometry geometry = Geometry(QRectF(rect()));
    // A selected row outside the run gives an index that matches no shown row, so nothing is
    // highlighted.
    DrawPlot(painter, geometry, selectedRow_ < 0 ? -1 : selectedRow_ - geometry.Data().FirstRow);
    RememberShown(geometry);
}

void PlotView::RememberShown(const PlotGeometry& geometry)
{
    shownFirst_ = static_cast<std::size_t>(geometry.Data().FirstRow);
    shownInView_ = TableView();
}

RowRun PlotView::TableView() const
{
    // Without a callback the whole table counts as in view.
    return tableRows_ ? tableRows_() : RowRun{0, static_cast<std::size_t>(model_.rowCount())};
}

std::optional<int> PlotView::TableRowAt(const QPointF& point) const
{
    const PlotGeometry geometry = Geometry(QRectF(rect()));
    const auto row = geometry.RowAt(point);
    return row ? std::optional<int>(*row + geometry.Data().FirstRow) : std::nullopt;
}

void PlotView::mouseMoveEvent(QMouseEvent* event)
{
    const auto row = TableRowAt(event->position());
    if (!row || !describe_) {
        QToolTip::hideText();
        return;
    }
    QToolTip::showText(event->globalPosition().toPoint(), describe_(*row), this);
}

void PlotView::mousePressEvent(QMouseEvent* event)
{
    const PlotGeometry geometry = Geometry(QRectF(rect()));
    const auto row = geometry.RowAt(event->position());
    if (!row)
        return;
    // Stored before the signal, because a directly connected slot runs inside the emit and may
    // already change the selection.
    RememberShown(geometry);
    Q_EMIT RowClicked(*row + geometry.Data().FirstRow);
}

}  // namespace zarvell
