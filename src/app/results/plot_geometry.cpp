/*
 * Works out where the plot's rows, scale, legend and note go, and paints them from those
 * positions. The constructor settles the layout once: how many rows fit, the label column, the
 * plot's rectangle, the row pitch and the scale. The queries only read that state, turning values
 * into x through XOf and rows into y through BandOf. DrawPlot asks the finished geometry for its
 * rectangles, so what is painted and what RowAt finds under a point agree.
 */
#include "app/results/plot_geometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>

#include "records/plot_figures.h"
#include "records/plot_histogram.h"

namespace zarvell {
namespace {

// The bar's part of its row's pitch; the rest separates it from the bars above and below.
constexpr double BarShare = 0.6;
// Rows no taller than this many lines, however few there are.
constexpr double MaxPitchLines = 2.5;
// The labels take at most this share of the width.
constexpr double MaxLabelShare = 0.4;
constexpr double TickLength = 4.0;
constexpr double ArrowSize = 7.0;
constexpr double SampleWidth = 18.0;
constexpr double LegendGap = 14.0;

// One list serves both LegendWidth, which measures the legend, and Legend, which places it. Being
// local, it is built at the first call.
const std::array<std::pair<LegendSample, QString>, 4>& LegendTexts()
{
    static const std::array<std::pair<LegendSample, QString>, 4> Texts{{
        {LegendSample::Target, QStringLiteral("Target")},
        {LegendSample::Window, QStringLiteral("Acceptance window")},
        {LegendSample::Span, QStringLiteral("Worst-case span")},
        {LegendSample::Nominal, QStringLiteral("Nominal")},
    }};
    return Texts;
}

// The legend's width, from its first sample to its last text.
double LegendWidth(const QFont& font)
{
    const QFontMetricsF metrics(font);
    double width = 0.0;
    // Adds up the same steps as Legend takes: sample, 4, text, 2, gap. A change to one needs the
    // other, or the note may be put where the legend already is. The last entry's gap is taken off
    // again below.
    for (const auto& entry : LegendTexts())
        width += SampleWidth + 4 + metrics.horizontalAdvance(entry.second) + 2 + LegendGap;
    return width - LegendGap;
}

// Whether the note takes a line of its own below the legend's, not having room beside it.
bool NoteOnOwnLine(const QRectF& area, const QFont& font, const QString& noteRoom)
{
    if (noteRoom.isEmpty())
        return false;
    const double noteLeft = area.right() - PlotGeometry::Margin - QFontMetricsF(font).horizontalAdvance(noteRoom) - 2;
    // The legend's right end plus one gap has to stay left of the widest note; otherwise the note
    // moves down a line.
    return area.left() + PlotGeometry::Margin + LegendWidth(font) + LegendGap > noteLeft;
}

const QColor WindowShade(200, 235, 200);
const QColor WindowEdgeColour(40, 130, 40);
const QColor BarColour(70, 110, 180);
const QColor SelectedBarColour(230, 130, 20);
const QColor TargetColour(190, 30, 30);
// Partly transparent, so the bar and its nominal mark show through the histogram drawn over them.
const QColor SpreadColour(110, 40, 150, 215);

}  // namespace

// The steps build on each other: the top and bottom give the row count, the shown rows give the
// label width, that gives the plot's left edge, and FitScale needs the row count.
PlotGeometry::PlotGeometry(const PlotData& data, const QRectF& area, const QFont& font)
    : data_(data), font_(font), lineHeight_(QFontMetricsF(font).height()), area_(area)
{
    const QFontMetricsF metrics(font_);
    const double top = PlotTop(area, font, data_.NoteRoom);
    const double bottom = PlotBottom(area, top, lineHeight_);
    const auto fitting = static_cast<std::size_t>(FittingRows(area, font, data_.NoteRoom));
    shownRows_ = static_cast<int>(std::min(data_.Rows.size(), fitting));
    for (int row = 0; row < shownRows_; ++row)
        labelWidth_ = std::max(labelWidth_, metrics.horizontalAdvance(data_.Rows[static_cast<std::size_t>(row)].Label));
    // An area 500 wide gives the labels at most 200; DrawRows shortens those that are longer.
    labelWidth_ = std::min(std::ceil(labelWidth_), area.width() * MaxLabelShare);
    const double left = area.left() + Margin + labelWidth_ + Margin;
    plot_ = QRectF(QPointF(left, top), QPointF(std::max(left, area.right() - Margin), bottom));
    // Three rows in a plot 300 high with lines of 16 would get 100 each, but are held to 40, so
    // they stand at the top with free room below.
    pitch_ = shownRows_ == 0 ? 0.0 : std::min(plot_.height() / shownRows_, MaxPitchLines * lineHeight_);
    FitScale();
}

int PlotGeometry::FittingRows(const QRectF& area, const QFont& font, const QString& noteRoom)
{
    const double line = QFontMetricsF(font).height();
    const double top = PlotTop(area, font, noteRoom);
    // A height of 200 with lines of 16 takes 200 / 19 = 10.5, so 10 rows. PlotBottom is not above
    // the top, so the count cannot go negative.
    return static_cast<int>(std::floor((PlotBottom(area, top, line) - top) / (line + RowGap)));
}

double PlotGeometry::PlotTop(const QRectF& area, const QFont& font, const QString& noteRoom)
{
    const double line = QFontMetricsF(font).height();
    const double notes = NoteOnOwnLine(area, font, noteRoom) ? line : 0.0;
    // With lines of 16 the plot starts 28 below the area's top, or 44 when the note has its own
    // line.
    return area.top() + Margin + line + notes + Margin / 2;
}

double PlotGeometry::PlotBottom(const QRectF& area, double top, double lineHeight)
{
    // Leaves room for the ticks and two lines, the scale's labels and the axis title. An area too
    // low for that gives a plot of no height, not a negative one.
    return std::max(top, area.bottom() - Margin - 2 * lineHeight - TickLength - 2);
}

void PlotGeometry::FitScale()
{
    // Only the shown rows shape the scale; a wide bar further down the data does not squeeze them.
    std::vector<PlotSpan> spans;
    for (int row = 0; row < shownRows_; ++row)
        spans.push_back({data_.Rows[static_cast<std::size_t>(row)].Low, data_.Rows[static_cast<std::size_t>(row)].High});
    const PlotScale scale = FitPlotScale(spans, data_.Target, data_.WindowLow, data_.WindowHigh);
    low_ = scale.Low;
    high_ = scale.High;
}

double PlotGeometry::XOf(double value) const
{
    // Linear, and needs high_ to differ from low_. With a scale from 2 to 6 on a plot 400 wide
    // starting at 100, the value 3 lies at 200. Values off the scale land outside the plot and
    // non-finite ones stay non-finite, so callers check for both.
    return plot_.left() + (value - low_) / (high_ - low_) * plot_.width();
}

QRectF PlotGeometry::BandOf(int row) const
{
    return {plot_.left(), plot_.top() + pitch_ * row, plot_.width(), pitch_};
}

QRectF PlotGeometry::BarOf(int row) const
{
    const PlotRow& r = data_.Rows[static_cast<std::size_t>(row)];
    // The null rectangle tells DrawRows to draw no bar. A bar whose Low equals its High is not
    // null, as it still has a height, so its nominal mark is drawn.
    if (!std::isfinite(r.Low) || !std::isfinite(r.High))
        return {};
    const QRectF band = BandOf(row);
    const double height = pitch_ * BarShare;
    return {QPointF(XOf(r.Low), band.center().y() - height / 2), QPointF(XOf(r.High), band.center().y() + height / 2)};
}

QRectF PlotGeometry::LabelOf(int row) const
{
    return {area_.left() + Margin, BandOf(row).center().y() - lineHeight_ / 2, labelWidth_, lineHeight_};
}

QRectF PlotGeometry::Window() const
{
    return {QPointF(XOf(data_.WindowLow), plot_.top()), QPointF(XOf(data_.WindowHigh), plot_.bottom())};
}

std::optional<int> PlotGeometry::RowAt(const QPointF& point) const
{
    // Without rows the pitch is 0 and must not reach the division below.
    if (pitch_ <= 0.0 || !plot_.contains(point))
        return std::nullopt;
    const int row = static_cast<int>((point.y() - plot_.top()) / pitch_);
    // The rows need not fill the plot: a point below the last one, or on the bottom edge, belongs
    // to no row.
    if (row >= shownRows_)
        return std::nullopt;
    return std::max(row, 0);
}


std::vector<PlotTick> PlotGeometry::Ticks() const
{
    std::vector<PlotTick> ticks;
    for (const double value : PlotTickValues({low_, high_}))
        ticks.push_back({XOf(value), value});
    return ticks;
}

QString PlotGeometry::ScaleText(double value) const
{
    return QString::fromStdString(PlotScaleText({low_, high_}, value, data_.Separators));
}

QRectF PlotGeometry::TickLabelOf(const PlotTick& tick) const
{
    const double width = QFontMetricsF(font_).horizontalAdvance(ScaleText(tick.Value)) + 4;
    // Centred under the tick, but moved inwards at the area's ends. The inner max keeps the upper
    // bound from dropping below the lower one when the text is wider than the area, which
    // std::clamp does not allow.
    const double left = std::clamp(tick.X - width / 2, area_.left(), std::max(area_.left(), area_.right() - width));
    return {left, plot_.bottom() + TickLength + 1, width, lineHeight_};
}

std::vector<PlotEdgeMark> PlotGeometry::EdgeMarks() const
{
    const QFontMetricsF metrics(font_);
    std::vector<PlotEdgeMark> marks;
    // On the axis title's line, whose middle the title takes, so the scale keeps its labels.
    const double top = AxisTitleBox().top();
    // Only a finite edge that the scale leaves out gets a mark; one within the scale shows as the
    // end of the shading.
    if (std::isfinite(data_.WindowLow) && data_.WindowLow < low_) {
        const double width = metrics.horizontalAdvance(ScaleText(data_.WindowLow)) + 4;
        marks.push_back({false, data_.WindowLow, {plot_.left() + ArrowSize + 2, top, width, lineHeight_}});
    }
    if (std::isfinite(data_.WindowHigh) && data_.WindowHigh > high_) {
        const double width = metrics.horizontalAdvance(ScaleText(data_.WindowHigh)) + 4;
        marks.push_back({true, data_.WindowHigh, {plot_.right() - ArrowSize - 2 - width, top, width, lineHeight_}});
    }
    return marks;
}

std::vector<LegendEntry> PlotGeometry::Legend() const
{
    const QFontMetricsF metrics(font_);
    std::vector<LegendEntry> legend;
    double x = area_.left() + Margin;
    const double top = area_.top() + Margin;
    for (const auto& [sample, text] : LegendTexts()) {
        const double width = metrics.horizontalAdvance(text) + 2;
        legend.push_back({sample, text, {x, top, SampleWidth, lineHeight_}, {x + SampleWidth + 4, top, width, lineHeight_}});
        x += SampleWidth + 4 + width + LegendGap;
    }
    return legend;
}

QRectF PlotGeometry::NoteBox() const
{
    const double width = QFontMetricsF(font_).horizontalAdvance(data_.Note) + 2;
    // Decided from NoteRoom, as in PlotTop, so the note's line and the plot's top move together;
    // the box's width comes from the note itself.
    const double top = area_.top() + Margin + (NoteOnOwnLine(area_, font_, data_.NoteRoom) ? lineHeight_ : 0.0);
    return {area_.right() - Margin - width, top, width, lineHeight_};
}

QRectF PlotGeometry::AxisTitleBox() const
{
    return {plot_.left(), plot_.bottom() + TickLength + 2 + lineHeight_, plot_.width(), lineHeight_};
}

std::vector<QRectF> PlotGeometry::SpreadBars() const
{
    std::vector<QRectF> bars;
    // SpreadRow counts within Rows, and is -1 when there are no builds to show.
    if (data_.Spread.empty() || data_.SpreadRow < 0 || data_.SpreadRow >= shownRows_)
        return bars;
    // A plot 402 wide gets 100 bins of 4.02 each, so the bins fill it exactly. At least one bin
    // keeps the width's division below valid.
    const int bins = std::max(1, static_cast<int>(plot_.width() / SpreadBinWidth));
    const std::vector<double> shares = PlotHistogram(data_.Spread, {low_, high_}, bins);
    const QRectF band = BandOf(data_.SpreadRow);
    const double width = plot_.width() / bins, tallest = band.height() - 2;
    for (int bin = 0; bin < bins; ++bin) {
        const double share = shares[static_cast<std::size_t>(bin)];
        // In a band 40 high a share of 0.5 gives a bar 19 high, standing 1 above the band's
        // bottom.
        if (share > 0.0)
            bars.emplace_back(plot_.left() + bin * width, band.bottom() - 1 - share * tallest, width, share * tallest);
    }
    return bars;
}

namespace {

void DrawBar(QPainter& painter, const QRectF& bar, const QColor& colour, double nominalX)
{
    painter.fillRect(bar, colour);
    if (!std::isfinite(nominalX))
        return;
    painter.setPen(QPen(Qt::black, 1.5));
    painter.drawLine(QPointF(nominalX, bar.top()), QPointF(nominalX, bar.bottom()));
}

void DrawArrow(QPainter& painter, const QPointF& tip, bool pointsRight)
{
    // The base lies behind the tip: pointing right with the tip at x = 100, it stands at 93 and
    // reaches 3.5 above and below.
    const double back = pointsRight ? -ArrowSize : ArrowSize;
    QPainterPath arrow(tip);
    arrow.lineTo(tip + QPointF(back, -ArrowSize / 2));
    arrow.lineTo(tip + QPointF(back, ArrowSize / 2));
    arrow.closeSubpath();
    painter.fillPath(arrow, WindowEdgeColour);
}

void DrawLegend(QPainter& painter, const PlotGeometry& geometry, const QColor& text)
{
    for (const LegendEntry& entry : geometry.Legend()) {
        const QRectF box = entry.SampleBox;
        const double middle = box.center().y();
        switch (entry.Sample) {
        case LegendSample::Target:
            painter.setPen(QPen(TargetColour, 1.5));
            painter.drawLine(QPointF(box.center().x(), box.top()), QPointF(box.center().x(), box.bottom()));
            break;
        case LegendSample::Window:
            painter.fillRect(box, WindowShade);
            break;
        case LegendSample::Span:
            // Trimming a fifth at the top and bottom leaves 0.6 of the height, the same proportion
            // as BarShare gives the real bars.
            painter.fillRect(box.adjusted(0, box.height() * 0.2, 0, -box.height() * 0.2), BarColour);
            break;
        case LegendSample::Nominal:
            painter.setPen(QPen(Qt::black, 1.5));
            painter.drawLine(QPointF(box.center().x(), middle - box.height() * 0.3),
                             QPointF(box.center().x(), middle + box.height() * 0.3));
            break;
        }
        // Set again for each entry, since drawing a sample may have changed the pen.
        painter.setPen(text);
        painter.drawText(entry.TextBox, Qt::AlignLeft | Qt::AlignVCenter, entry.Text);
    }
    painter.setPen(text);
    painter.drawText(geometry.NoteBox(), Qt::AlignRight | Qt::AlignVCenter, geometry.Data().Note);
}

void DrawScale(QPainter& painter, const PlotGeometry& geometry, const QColor& text)
{
    const QRectF plot = geometry.PlotArea();
    // A pen of width 0 is cosmetic: it stays one pixel wide whatever the painter's scaling.
    painter.setPen(QPen(text, 0));
    for (const PlotTick& tick : geometry.Ticks()) {
        painter.drawLine(QPointF(tick.X, plot.bottom()), QPointF(tick.X, plot.bottom() + TickLength));
        painter.drawText(geometry.TickLabelOf(tick), Qt::AlignCenter, geometry.ScaleText(tick.Value));
    }
    for (const PlotEdgeMark& mark : geometry.EdgeMarks()) {
        const double y = mark.Text.center().y();
        DrawArrow(painter, QPointF(mark.High ? plot.right() : plot.left(), y), mark.High);
        painter.setPen(WindowEdgeColour);
        painter.drawText(mark.Text, Qt::AlignCenter, geometry.ScaleText(mark.Value));
    }
    painter.setPen(text);
    painter.drawText(geometry.AxisTitleBox(), Qt::AlignCenter, geometry.Data().AxisTitle);
}

void DrawRows(QPainter& painter, const PlotGeometry& geometry, int selectedRow, const QColor& text)
{
    const QFontMetricsF metrics(geometry.Font());
    const auto& rows = geometry.Data().Rows;
    for (int row = 0; row < geometry.ShownRows(); ++row) {
        const PlotRow& data = rows[static_cast<std::size_t>(row)];
        const QRectF label = geometry.LabelOf(row);
        painter.setPen(text);
        // Cutting out the middle keeps the label's first and last parts readable.
        painter.drawText(label, Qt::AlignRight | Qt::AlignVCenter,
                         metrics.elidedText(data.Label, Qt::ElideMiddle, label.width()));
        const QRectF bar = geometry.BarOf(row);
        if (!bar.isNull())
            DrawBar(painter, bar, row == selectedRow ? SelectedBarColour : BarColour, geometry.XOf(data.Nominal));
    }
}

}  // namespace

void DrawPlot(QPainter& painter, const PlotGeometry& geometry, int selectedRow)
{
    const QRectF plot = geometry.PlotArea();
    const QPalette palette;
    const QColor text = palette.color(QPalette::Text);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(geometry.Font());
    painter.fillRect(plot, palette.color(QPalette::Base));
    const PlotData& data = geometry.Data();
    // An open-ended window is not shaded, and a wider one is cut to the plot. The shading comes
    // before the rows so that it lies behind their bars.
    if (std::isfinite(data.WindowLow) && std::isfinite(data.WindowHigh))
        painter.fillRect(geometry.Window().intersected(plot), WindowShade);
    DrawLegend(painter, geometry, text);
    DrawScale(painter, geometry, text);
    DrawRows(painter, geometry, selectedRow, text);
    // The test for 0 or more matters: -1 stands both for no selection and for no spread, and the
    // two would otherwise match.
    if (selectedRow >= 0 && selectedRow == data.SpreadRow)
        for (const QRectF& bar : geometry.SpreadBars())
            painter.fillRect(bar, SpreadColour);
    // The target's line comes after the bars so that they do not cover it, and is left out when it
    // lies off the scale.
    if (std::isfinite(geometry.TargetX()) && plot.left() <= geometry.TargetX() && geometry.TargetX() <= plot.right()) {
        painter.setPen(QPen(TargetColour, 1.5));
        painter.drawLine(QPointF(geometry.TargetX(), plot.top()), QPointF(geometry.TargetX(), plot.bottom()));
    }
    painter.setPen(QPen(palette.color(QPalette::Mid), 0));
    // Without this a brush set by the caller would fill the frame and hide the plot.
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(plot);
    painter.restore();
}

}  // namespace zarvell
