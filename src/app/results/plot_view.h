#pragma once

#include <functional>
#include <optional>

#include <QWidget>

#include "app/results/plot_geometry.h"
#include "calc/record_builds.h"
#include "library/number_format.h"
#include "records/plot_rows.h"

namespace zarvell {

class ResultsModel;

// The plot of the rows the results table has in view, in the table's order, from its first
// row in view on, as many as fit, and with the table's selected row among them when the
// table has it in view: scrolling or selecting in the table moves the plot along. A note
// says which rows they are. Hovering over a row shows it; a click selects it. Where the
// search worked a yield out, the selected row also shows how its builds' figures spread.
class PlotView final : public QWidget {
    Q_OBJECT

public:
    // The rows plotted, at most.
    static constexpr int MaxRows = 30;

    PlotView(const ResultsModel& model, const NumberSeparators& separators, QWidget* parent = nullptr);

    // The table's row the plot shows highlighted; negative for none.
    void SetSelectedRow(int row);
    // Asks the table which of its rows it has in view, each time the plot is laid out.
    void SetTableRows(std::function<RowRun()> inView) { tableRows_ = std::move(inView); }
    // The rows plotted in an area (the widget's own by default), and what goes with them.
    [[nodiscard]] PlotData Data(const QRectF& area) const;
    [[nodiscard]] PlotData Data() const { return Data(QRectF(rect())); }
    // Where the plot puts each thing in an area, with the font it is drawn in.
    [[nodiscard]] PlotGeometry Geometry(const QRectF& area) const;
    // Paints the plot as it is saved: into the area given, without the selection.
    void Render(QPainter& painter, const QRectF& area) const;
    // The builds of the records shown, for the selected row's spread (none: no spread).
    void SetBuilds(std::optional<RecordBuilds> builds);
    // Says in words what the table's row holds, for the tooltip.
    void SetRowDescriber(std::function<QString(int row)> describe) { describe_ = std::move(describe); }

Q_SIGNALS:
    void RowClicked(int row);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    [[nodiscard]] QFont PixelFont() const;
    [[nodiscard]] std::optional<int> TableRowAt(const QPointF& point) const;
    void RememberShown(const PlotGeometry& geometry);
    [[nodiscard]] RowRun TableView() const;

    const ResultsModel& model_;
    NumberSeparators separators_;
    int selectedRow_ = -1;
    std::function<QString(int row)> describe_;
    std::function<RowRun()> tableRows_;
    // The first row last shown, and the table's view then.
    std::optional<std::size_t> shownFirst_;
    RowRun shownInView_;
    std::optional<RecordBuilds> builds_;
};

}  // namespace zarvell
