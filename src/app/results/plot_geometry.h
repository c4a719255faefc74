#pragma once

#include <optional>
#include <vector>

#include <QPointF>
#include <QRectF>

class QPainter;

// Where the plot of the best combinations puts each thing, worked out apart from any
// widget so that it can be checked, and painted into a QImage, on its own. One row per
// combination, top down: a bar from its worst-case low to its worst-case high and a mark
// at its nominal figure; the target as a vertical line; the acceptance window shaded.
namespace zarvell {

struct PlotRow {
    double Low = 0.0;
    double High = 0.0;
    double Nominal = 0.0;
};

struct PlotData {
    std::vector<PlotRow> Rows;
    double Target = 0.0;
    double WindowLow = 0.0;
    double WindowHigh = 0.0;
};

struct PlotTick {
    double X;
    double Value;
};

class PlotGeometry {
public:
    // Room at the left for the row numbers and at the bottom for the scale.
    static constexpr double LeftMargin = 40.0;
    static constexpr double BottomMargin = 28.0;
    static constexpr double Margin = 8.0;

    PlotGeometry(const PlotData& data, const QRectF& area);

    [[nodiscard]] const PlotData& Data() const { return data_; }
    [[nodiscard]] const QRectF& PlotArea() const { return plot_; }
    [[nodiscard]] double XOf(double value) const;
    // The row's bar; empty when its figures are not finite.
    [[nodiscard]] QRectF BarOf(int row) const;
    // The band of the row: its whole height across the plot, for hovering and clicking.
    [[nodiscard]] QRectF BandOf(int row) const;
    [[nodiscard]] QRectF Window() const;
    [[nodiscard]] double TargetX() const { return XOf(data_.Target); }
    [[nodiscard]] std::optional<int> RowAt(const QPointF& point) const;
    [[nodiscard]] std::vector<PlotTick> Ticks() const;

private:
    PlotData data_;
    QRectF plot_;
    double low_ = 0.0;
    double high_ = 1.0;
    double pitch_ = 0.0;
};

// Paints the plot; selectedRow is highlighted (none when negative). Numbers in the scale
// use the decimal separator given.
void DrawPlot(QPainter& painter, const PlotGeometry& geometry, int selectedRow, QChar decimalSeparator);

}  // namespace zarvell
