#pragma once

#include <functional>

#include <QWidget>

#include "app/results/plot_geometry.h"

namespace zarvell {

class ResultsModel;

// The plot of the first rows of the results table, in the table's order. Hovering over a
// row shows it; a click selects it.
class PlotView final : public QWidget {
    Q_OBJECT

public:
    // The rows plotted, at most.
    static constexpr int MaxRows = 30;

    PlotView(const ResultsModel& model, QChar decimalSeparator, QWidget* parent = nullptr);

    // The table's row the plot shows highlighted; negative for none.
    void SetSelectedRow(int row);
    [[nodiscard]] PlotData Data() const;
    // Paints the plot at its present size into the painter, as on the screen.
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
    [[nodiscard]] PlotGeometry Geometry() const;

    const ResultsModel& model_;
    QChar decimalSeparator_;
    int selectedRow_ = -1;
    std::function<QString(int row)> describe_;
};

}  // namespace zarvell
