#pragma once

#include <functional>

#include <QWidget>

#include "app/results/plot_geometry.h"
#include "library/number_format.h"

namespace zarvell {

class ResultsModel;

// The plot of the first rows of the results table, in the table's order, as many as fit.
// Hovering over a row shows it; a click selects it.
class PlotView final : public QWidget {
    Q_OBJECT

public:
    // The rows plotted, at most.
    static constexpr int MaxRows = 30;

    PlotView(const ResultsModel& model, const NumberSeparators& separators, QWidget* parent = nullptr);

    // The table's row the plot shows highlighted; negative for none.
    void SetSelectedRow(int row);
    [[nodiscard]] PlotData Data() const;
    // Where the plot puts each thing in an area, with the font it is drawn in.
    [[nodiscard]] PlotGeometry Geometry(const QRectF& area) const;
    // Paints the plot as it is saved: into the area given, without the selection.
    void Render(QPainter& painter, const QRectF& area) const;
    // Says in words what the table's row holds, for the tooltip.
    void SetRowDescriber(std::function<QString(int row)> describe) { describe_ = std::move(describe); }

Q_SIGNALS:
    void RowClicked(int row);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    const ResultsModel& model_;
    NumberSeparators separators_;
    int selectedRow_ = -1;
    std::function<QString(int row)> describe_;
};

}  // namespace zarvell
