#pragma once

#include <optional>
#include <vector>

#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QString>

#include "library/number_format.h"

class QPainter;

// Where the plot of the best combinations puts each thing, worked out apart from any
// widget so that it can be checked, and painted into a QImage, on its own. One row per
// combination, top down, labelled with its resistors: a bar from its worst-case low to its
// worst-case high and a mark at its nominal figure; the target as a vertical line; the
// acceptance window shaded; the selected row's builds as a histogram along the scale where a
// yield was worked out. A legend above, with a note at its right saying which of the
// table's rows are shown (on a line of its own where the two do not fit side by side);
// the scale and the quantity's name below.
namespace zarvell {

struct PlotRow {
    double Low = 0.0;
    double High = 0.0;
    double Nominal = 0.0;
    QString Label;
};

struct PlotData {
    // From the table's row FirstRow on.
    std::vector<PlotRow> Rows;
    double Target = 0.0;
    double WindowLow = 0.0;
    double WindowHigh = 0.0;
    // The quantity on the scale, with its unit.
    QString AxisTitle;
    NumberSeparators Separators{".", ","};
    // Which of the table's rows the plot shows ("rows 1–14 of 18,581"); empty for none.
    QString Note{};
    // The widest note the table's rows can have: the layout makes room for it, so how many
    // rows fit does not depend on which rows they are.
    QString NoteRoom{};
    // The table's row, counted from 0, that Rows starts with.
    int FirstRow = 0;
    // The figures of the drawn builds of Rows[SpreadRow], where a yield was worked out.
    std::vector<double> Spread{};
    int SpreadRow = -1;
};

struct PlotTick {
    double X;
    double Value;
};

// An edge of the acceptance window beyond the scale, marked at the plot's border with its
// value: the arrow points the way the edge lies.
struct PlotEdgeMark {
    bool High;
    double Value;
    QRectF Text;
};

enum class LegendSample { Target, Window, Span, Nominal };

struct LegendEntry {
    LegendSample Sample;
    QString Text;
    QRectF SampleBox;
    QRectF TextBox;
};

class PlotGeometry {
public:
    static constexpr double Margin = 8.0;
    // Room between two rows' labels, so that they never touch.
    static constexpr double RowGap = 3.0;

    // The font sets the labels' height, and with it how many rows fit.
    PlotGeometry(const PlotData& data, const QRectF& area, const QFont& font);

    // How many rows fit one under the other in the area, with room for the note given.
    [[nodiscard]] static int FittingRows(const QRectF& area, const QFont& font, const QString& noteRoom);

    [[nodiscard]] const PlotData& Data() const { return data_; }
    [[nodiscard]] const QFont& Font() const { return font_; }
    [[nodiscard]] double LineHeight() const { return lineHeight_; }
    [[nodiscard]] const QRectF& PlotArea() const { return plot_; }
    // The first rows of the data, as many as fit one under the other with their labels.
    [[nodiscard]] int ShownRows() const { return shownRows_; }
    [[nodiscard]] double XOf(double value) const;
    // The row's bar; empty when its figures are not finite.
    [[nodiscard]] QRectF BarOf(int row) const;
    // The band of the row: its whole height across the plot, for hovering and clicking.
    [[nodiscard]] QRectF BandOf(int row) const;
    // Where the row's label is written, left of the plot.
    [[nodiscard]] QRectF LabelOf(int row) const;
    [[nodiscard]] QRectF Window() const;
    [[nodiscard]] double TargetX() const { return XOf(data_.Target); }
    [[nodiscard]] std::optional<int> RowAt(const QPointF& point) const;
    [[nodiscard]] std::vector<PlotTick> Ticks() const;
    [[nodiscard]] QRectF TickLabelOf(const PlotTick& tick) const;
    // A figure of the scale as its labels write it.
    [[nodiscard]] QString ScaleText(double value) const;
    [[nodiscard]] std::vector<PlotEdgeMark> EdgeMarks() const;
    [[nodiscard]] std::vector<LegendEntry> Legend() const;
    // Where the note is written: at the right end of the legend's line or of the line below.
    [[nodiscard]] QRectF NoteBox() const;
    [[nodiscard]] QRectF AxisTitleBox() const;
    // The histogram of the spread row's builds along the scale, a bar per bin about
    // SpreadBinWidth wide, standing on the bottom of the row's band; none where the row is
    // not shown.
    [[nodiscard]] std::vector<QRectF> SpreadBars() const;
    static constexpr double SpreadBinWidth = 4.0;

private:
    void FitScale();
    // The top of the plot, below the legend and the note.
    [[nodiscard]] static double PlotTop(const QRectF& area, const QFont& font, const QString& noteRoom);
    [[nodiscard]] static double PlotBottom(const QRectF& area, double top, double lineHeight);

    PlotData data_;
    QFont font_;
    double lineHeight_ = 0.0;
    QRectF area_;
    double labelWidth_ = 0.0;
    QRectF plot_;
    int shownRows_ = 0;
    double low_ = 0.0;
    double high_ = 1.0;
    double pitch_ = 0.0;
};

// Paints the plot; selectedRow is highlighted (none when negative).
void DrawPlot(QPainter& painter, const PlotGeometry& geometry, int selectedRow);

}  // namespace zarvell
