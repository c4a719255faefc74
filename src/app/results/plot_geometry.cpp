#include "app/results/plot_geometry.h"

#include <algorithm>
#include <cmath>

#include <QPainter>
#include <QPalette>

namespace zarvell {
namespace {

constexpr double BarShare = 0.6;
constexpr double RangePadding = 0.05;
constexpr int TickCount = 5;
constexpr int MaxTicks = 20;

const QColor WindowShade(200, 235, 200);
const QColor BarColour(70, 110, 180);
const QColor SelectedBarColour(230, 130, 20);
const QColor TargetColour(190, 30, 30);

void Widen(double& low, double& high, double value)
{
    if (!std::isfinite(value))
        return;
    low = std::min(low, value);
    high = std::max(high, value);
}

// A scale step of 1, 2 or 5 times a power of ten giving about `count` steps over span.
double NiceStep(double span, int count)
{
    const double raw = span / count;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double factor : {1.0, 2.0, 5.0})
        if (raw <= factor * power)
            return factor * power;
    return 10.0 * power;
}

QString TickText(double value, double step, QChar decimalSeparator)
{
    const int decimals = std::max(0, static_cast<int>(std::ceil(-std::log10(step))));
    QString text = QString::number(value, 'f', decimals);
    return text.replace(QLatin1Char('.'), decimalSeparator);
}

}  // namespace

PlotGeometry::PlotGeometry(const PlotData& data, const QRectF& area)
    : data_(data),
      plot_(area.adjusted(LeftMargin, Margin, -Margin, -BottomMargin))
{
    double low = HUGE_VAL, high = -HUGE_VAL;
    Widen(low, high, data_.WindowLow);
    Widen(low, high, data_.WindowHigh);
    Widen(low, high, data_.Target);
    for (const PlotRow& row : data_.Rows) {
        Widen(low, high, row.Low);
        Widen(low, high, row.High);
    }
    if (!(low < high)) {
        const double centre = low <= high ? low : 0.0;
        low = centre - 1.0;
        high = centre + 1.0;
    }
    const double padding = (high - low) * RangePadding;
    low_ = low - padding;
    high_ = high + padding;
    pitch_ = data_.Rows.empty() ? 0.0 : plot_.height() / static_cast<double>(data_.Rows.size());
}

double PlotGeometry::XOf(double value) const
{
    return plot_.left() + (value - low_) / (high_ - low_) * plot_.width();
}

QRectF PlotGeometry::BandOf(int row) const
{
    return {plot_.left(), plot_.top() + pitch_ * row, plot_.width(), pitch_};
}

QRectF PlotGeometry::BarOf(int row) const
{
    const PlotRow& r = data_.Rows[static_cast<std::size_t>(row)];
    if (!std::isfinite(r.Low) || !std::isfinite(r.High))
        return {};
    const QRectF band = BandOf(row);
    const double height = pitch_ * BarShare;
    return {QPointF(XOf(r.Low), band.center().y() - height / 2), QPointF(XOf(r.High), band.center().y() + height / 2)};
}

QRectF PlotGeometry::Window() const
{
    return {QPointF(XOf(data_.WindowLow), plot_.top()), QPointF(XOf(data_.WindowHigh), plot_.bottom())};
}

std::optional<int> PlotGeometry::RowAt(const QPointF& point) const
{
    if (pitch_ <= 0.0 || !plot_.contains(point))
        return std::nullopt;
    const int row = static_cast<int>((point.y() - plot_.top()) / pitch_);
    return std::clamp(row, 0, static_cast<int>(data_.Rows.size()) - 1);
}

std::vector<PlotTick> PlotGeometry::Ticks() const
{
    const double step = NiceStep(high_ - low_, TickCount);
    std::vector<PlotTick> ticks;
    const double first = std::ceil(low_ / step);
    for (int n = 0; n < MaxTicks; ++n) {
        const double value = (first + n) * step;
        if (value > high_)
            break;
        ticks.push_back({XOf(value), std::abs(value) < step * 1e-9 ? 0.0 : value});
    }
    return ticks;
}

void DrawPlot(QPainter& painter, const PlotGeometry& geometry, int selectedRow, QChar decimalSeparator)
{
    const QRectF plot = geometry.PlotArea();
    const QPalette palette;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(plot, palette.color(QPalette::Base));
    const PlotData& data = geometry.Data();
    if (std::isfinite(data.WindowLow) && std::isfinite(data.WindowHigh))
        painter.fillRect(geometry.Window().intersected(plot), WindowShade);
    const auto ticks = geometry.Ticks();
    const double step = ticks.size() > 1 ? ticks[1].Value - ticks[0].Value : 1.0;
    painter.setPen(QPen(palette.color(QPalette::Text), 0));
    for (const PlotTick& tick : ticks) {
        painter.drawLine(QPointF(tick.X, plot.bottom()), QPointF(tick.X, plot.bottom() + 4));
        const QRectF label(tick.X - 50, plot.bottom() + 5, 100, PlotGeometry::BottomMargin - 5);
        painter.drawText(label, Qt::AlignHCenter | Qt::AlignTop, TickText(tick.Value, step, decimalSeparator));
    }
    const auto& rows = data.Rows;
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
        const QRectF band = geometry.BandOf(row);
        painter.setPen(palette.color(QPalette::Text));
        painter.drawText(QRectF(0, band.top(), PlotGeometry::LeftMargin - 6, band.height()),
                         Qt::AlignRight | Qt::AlignVCenter, QString::number(row + 1));
        const QRectF bar = geometry.BarOf(row);
        if (bar.isNull())
            continue;
        painter.fillRect(bar, row == selectedRow ? SelectedBarColour : BarColour);
        const double nominal = geometry.XOf(rows[static_cast<std::size_t>(row)].Nominal);
        if (!std::isfinite(nominal))
            continue;
        painter.setPen(QPen(Qt::black, 1.5));
        painter.drawLine(QPointF(nominal, bar.top()), QPointF(nominal, bar.bottom()));
    }
    if (std::isfinite(geometry.TargetX())) {
        painter.setPen(QPen(TargetColour, 1.5));
        painter.drawLine(QPointF(geometry.TargetX(), plot.top()), QPointF(geometry.TargetX(), plot.bottom()));
    }
    painter.setPen(QPen(palette.color(QPalette::Mid), 0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(plot);
    painter.restore();
}

}  // namespace zarvell
