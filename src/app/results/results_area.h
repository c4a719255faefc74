#pragma once

#include <functional>
#include <string>
#include <optional>
#include <vector>

#include <QString>
#include <QTabWidget>

#include "app/desktop/platform.h"
#include "app/results/results_memo.h"
#include "records/plot_rows.h"
#include "records/record_columns.h"
#include "calc/record_builds.h"
#include "library/number_format.h"
#include "settings/ini_file.h"

class QCheckBox;
class QPlainTextEdit;
class QTableView;

namespace zarvell {

class PlotView;
class ResultsModel;

// The results area below the calculators' tabs, three views of one search: Text (the
// results text, as it has always been), Table (the best records, sortable, copyable) and
// Plot (the rows the table has in view, as worst-case bars). It owns every view of the
// stream the search runner hands on, batch by batch; a new search shows the table from its
// first row. File > Export Results... writes the table as CSV or JSON.
class ResultsArea final : public QTabWidget {
    Q_OBJECT

public:
    enum class View { Text, Table, Plot };

    ResultsArea(PlatformServices& platform, const NumberSeparators& separators, QWidget* parent = nullptr);

    // The next batch of a search's stream: its records and counts go to the table and the
    // plot, its lines to the text.
    void TakeResults(const QueuedResults& batch);
    // The names of the ranges of the list the next search runs over, for the table to name
    // where each part came from once that search clears the results.
    void SetNextRangeNames(std::vector<std::string> names) { nextRangeNames_ = std::move(names); }
    // The builds of the records the next search finds, where it works a yield out, for the
    // plot's spread of the selected row once that search clears the results.
    void SetNextBuilds(std::optional<RecordBuilds> builds) { nextBuilds_ = std::move(builds); }
    // The status bar's word on a completed search that took `seconds`, with the rows the
    // table shows where it hides some.
    [[nodiscard]] QString CountsMessage(double seconds) const;

    void ExportResults();
    // The columns the export writes for the search about to run.
    void SetExportColumns(ColumnSet columns) { exportColumns_ = columns; }
    void SavePlotAs();
    // Copies the selected rows of the table, as tab-separated text with a heading line.
    void CopySelectedRows();

    void SaveSettings(IniFile& ini) const;
    // Settings from a file without these keys leave the views as they start.
    void RestoreSettings(const IniFile& ini);

    [[nodiscard]] ResultsModel& Model() const { return *model_; }
    [[nodiscard]] QTableView& Table() const { return *table_; }
    [[nodiscard]] PlotView& Plot() const { return *plot_; }

Q_SIGNALS:
    // The table shows other rows of the same search: CountsMessage has changed.
    void ShownRowsChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* BuildTablePage();
    QWidget* BuildPlotPage();
    [[nodiscard]] QString DescribeRow(int row) const;
    // The rows the table has in view, as far as it has been laid out.
    [[nodiscard]] RowRun TableRowsInView() const;
    void SelectRow(int row);
    void SetHideEquivalents(bool hide);
    void FitColumns();
    void ShowSortIndicator();
    void WriteChosenFile(const QString& caption, const QString& filters, const QString& offered,
                         const std::function<std::string(const ChosenFile& file)>& bytes);
    void ShowError(const std::string& message);

    PlatformServices& platform_;
    NumberSeparators separators_;
    ResultsModel* model_;
    QTableView* table_ = nullptr;
    QCheckBox* hideEquivalents_ = nullptr;
    PlotView* plot_ = nullptr;
    QPlainTextEdit* text_;
    bool textFull_ = false;
    ColumnSet exportColumns_ = ColumnSet::Standard;
    std::vector<std::string> nextRangeNames_;
    std::optional<RecordBuilds> nextBuilds_;
};

}  // namespace zarvell
