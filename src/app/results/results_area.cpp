#include "app/results/results_area.h"

#include <algorithm>
#include <array>

#include <QBuffer>
#include <QCheckBox>
#include <QFileInfo>
#include <QGuiApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSvgGenerator>
#include <QTableView>
#include <QVBoxLayout>

#include "app/desktop/error_box.h"
#include "calculators/calculator_registry.h"
#include "app/desktop/platform.h"
#include "app/list/memo.h"
#include "app/results/plot_view.h"
#include "app/results/cell_strings.h"
#include "app/results/results_model.h"
#include "records/results_file.h"
#include "records/search_outcome_text.h"
#include "library/file_io.h"
#include "calculators/stored_properties.h"

namespace zarvell {
namespace {

// New keys of the window's section; files written before they existed load as before.
constexpr std::string_view ViewKey = "ResultsView";
constexpr std::string_view SortColumnKey = "ResultsSortColumn";
constexpr std::string_view SortOrderKey = "ResultsSortOrder";
constexpr std::string_view HideEquivalentsKey = "ResultsHideEquivalentOrderings";
constexpr std::string_view BestFirstName = "best";

constexpr std::array<std::string_view, 3> ViewNames{"Text", "Table", "Plot"};

// Exported plots are drawn at twice their size on screen, so they stay crisp on high-DPI
// screens and in print.
constexpr qreal PlotExportScale = 2.0;

// The rows whose figures set a column's width: enough to see the widest figures of a
// search, few enough that a batch of results is shown at once.
constexpr int ColumnFitRows = 200;

std::string ToBytes(const QByteArray& bytes) { return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())); }

// An SVG plot where the file's extension says so, or, without a known one, the type chosen.
bool IsSvg(const ChosenFile& file)
{
    QString suffix = QFileInfo(file.Path).suffix().toLower();
    if (suffix != QStringLiteral("png") && suffix != QStringLiteral("svg"))
        suffix = FilterSuffix(file.Type).toLower();
    return suffix == QStringLiteral("svg");
}

std::optional<RecordColumn> ColumnNamed(const std::string& name)
{
    for (const CalculatorDescription* calculator : Calculators())
        for (const RecordColumn column : ColumnsFor(calculator->Kind, ColumnSet::ExtendedWithBoardAndYield))
            if (ColumnName(column) == name)
                return column;
    return std::nullopt;
}

}  // namespace

ResultsArea::ResultsArea(PlatformServices& platform, const NumberSeparators& separators, QWidget* parent)
    : QTabWidget(parent), platform_(platform), separators_(separators),
      model_(new ResultsModel(separators, this)), text_(MakeMemo(QStringLiteral("mResults"), false, this))
{
    setObjectName(QStringLiteral("ResultsArea"));
    setDocumentMode(true);
    // The text stays editable for notes, but Ctrl+Z must not take the results back out,
    // and Tab leaves it as it leaves the table.
    text_->setUndoRedoEnabled(false);
    text_->setTabChangesFocus(true);
    addTab(text_, QStringLiteral("Text"));
    addTab(BuildTablePage(), QStringLiteral("Table"));
    addTab(BuildPlotPage(), QStringLiteral("Plot"));
    connect(model_, &QAbstractItemModel::modelReset, this, &ResultsArea::ShowSortIndicator);
    connect(model_, &QAbstractItemModel::modelReset, this, &ResultsArea::FitColumns);
}

QWidget* ResultsArea::BuildTablePage()
{
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(4, 4, 4, 4);
    auto* options = new QHBoxLayout;
    hideEquivalents_ = new QCheckBox(QStringLiteral("Hide &equivalent orderings"), page);
    hideEquivalents_->setObjectName(QStringLiteral("cbHideEquivalents"));
    hideEquivalents_->setToolTip(QStringLiteral("Show the same parts in interchangeable places once"));
    auto* bestFirst = new QPushButton(QStringLiteral("&Best first"), page);
    bestFirst->setObjectName(QStringLiteral("btnBestFirst"));
    // Where a board was named: the results that add the fewest new values first, each
    // group best first (the table's sort is stable, and its rows are kept best first).
    auto* fewestNew = new QPushButton(QStringLiteral("Fewest &new values"), page);
    fewestNew->setObjectName(QStringLiteral("btnFewestNew"));
    fewestNew->setToolTip(QStringLiteral("Rank the rows that add the fewest values to the board first (File > Board Values)"));
    fewestNew->setEnabled(false);
    options->addWidget(hideEquivalents_);
    options->addStretch(1);
    options->addWidget(fewestNew);
    options->addWidget(bestFirst);
    layout->addLayout(options);
    table_ = new QTableView(page);
    table_->setObjectName(QStringLiteral("ResultsTable"));
    table_->setModel(model_);
    table_->setSortingEnabled(true);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->horizontalHeader()->setSortIndicatorShown(true);
    table_->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    table_->horizontalHeader()->setResizeContentsPrecision(ColumnFitRows);
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
    table_->setWordWrap(false);
    table_->setTabKeyNavigation(false);
    // The table's own Ctrl+C copies one cell; this one copies the selected rows.
    table_->installEventFilter(this);
    layout->addWidget(table_, 1);
    connect(hideEquivalents_, &QCheckBox::toggled, this, &ResultsArea::SetHideEquivalents);
    connect(bestFirst, &QPushButton::clicked, this, [this] { model_->SortBy(std::nullopt, Qt::AscendingOrder); });
    connect(fewestNew, &QPushButton::clicked, this,
            [this] { model_->SortBy(RecordColumn::NewValues, Qt::AscendingOrder); });
    connect(model_, &QAbstractItemModel::modelReset, fewestNew,
            [this, fewestNew] { fewestNew->setEnabled(model_->ColumnOf(RecordColumn::NewValues) >= 0); });
    return page;
}

QWidget* ResultsArea::BuildPlotPage()
{
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(4, 4, 4, 4);
    auto* buttons = new QHBoxLayout;
    auto* save = new QPushButton(QStringLiteral("&Save Plot As..."), page);
    save->setObjectName(QStringLiteral("btnSavePlot"));
    buttons->addStretch(1);
    buttons->addWidget(save);
    layout->addLayout(buttons);
    plot_ = new PlotView(*model_, separators_, page);
    plot_->SetRowDescriber([this](int row) { return DescribeRow(row); });
    plot_->SetTableRows([this] { return TableRowsInView(); });
    layout->addWidget(plot_, 1);
    connect(save, &QPushButton::clicked, this, &ResultsArea::SavePlotAs);
    connect(plot_, &PlotView::RowClicked, this, &ResultsArea::SelectRow);
    connect(table_->selectionModel(), &QItemSelectionModel::currentRowChanged, plot_,
            [this](const QModelIndex& current) { plot_->SetSelectedRow(current.isValid() ? current.row() : -1); });
    // A reset forgets the table's selection without a word.
    connect(model_, &QAbstractItemModel::modelReset, plot_, [this] { plot_->SetSelectedRow(-1); });
    connect(table_->verticalScrollBar(), &QScrollBar::valueChanged, plot_, qOverload<>(&QWidget::update));
    return page;
}

bool ResultsArea::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == table_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        CopySelectedRows();
        return true;
    }
    return QTabWidget::eventFilter(watched, event);
}

// A new search starts the table at its first row, whatever row the last one was scrolled
// to; while it runs, the table stays where the user scrolls it.
void ResultsArea::TakeResults(const QueuedResults& batch)
{
    if (batch.Cleared) {
        model_->Clear(nextRangeNames_);
        plot_->SetBuilds(nextBuilds_);
    }
    model_->ShowBest(batch.Best, batch.Found);
    if (batch.Cleared)
        table_->scrollToTop();
    textFull_ = batch.TextFull;
    AppendResults(*text_, batch);
}

QString ResultsArea::CountsMessage(double seconds) const
{
    const auto shown = static_cast<std::size_t>(model_->rowCount());
    return QString::fromStdString(
        FoundCountsText(model_->Found(), model_->Kept(), shown, textFull_, seconds, separators_));
}

void ResultsArea::SetHideEquivalents(bool hide)
{
    model_->SetHideEquivalents(hide);
    Q_EMIT ShownRowsChanged();
}

QString ResultsArea::DescribeRow(int row) const
{
    const ResultRecord& record = model_->RecordAt(row);
    QStringList parts;
    for (int column = 0; column < model_->columnCount(); ++column) {
        const QString text = DisplayText(record, model_->ColumnAt(column), separators_, model_->PartRangeNames());
        if (!text.isEmpty())
            parts << ColumnHeading(model_->ColumnAt(column), record.Kind) + QStringLiteral(": ") + text;
    }
    return QStringLiteral("%1. ").arg(row + 1) + parts.join(QStringLiteral("\n"));
}

// From the row at the top of the table's viewport to the one at its bottom, or to the last
// row where they end above it.
RowRun ResultsArea::TableRowsInView() const
{
    const int first = std::max(table_->rowAt(0), 0);
    int last = table_->rowAt(table_->viewport()->height() - 1);
    if (last < 0)
        last = model_->rowCount() - 1;
    return {static_cast<std::size_t>(first), static_cast<std::size_t>(std::max(last - first + 1, 0))};
}

// A row clicked on the plot is selected where the table stands: the plot starts at the
// table's first row in view, and scrolling the table would move it under the pointer.
void ResultsArea::SelectRow(int row)
{
    table_->selectRow(row);
}

// Widens each column to its heading and its figures, so that neither is cut; a column the
// user made wider stays so.
void ResultsArea::FitColumns()
{
    QHeaderView& header = *table_->horizontalHeader();
    const QAbstractItemView& view = *table_;
    for (int column = 0; column < model_->columnCount(); ++column) {
        const int needed = std::max(header.sectionSizeHint(column), view.sizeHintForColumn(column));
        if (header.sectionSize(column) < needed)
            header.resizeSection(column, needed);
    }
}

void ResultsArea::ShowSortIndicator()
{
    table_->horizontalHeader()->setSortIndicator(model_->SortColumn(), model_->SortOrder());
}

void ResultsArea::CopySelectedRows()
{
    std::vector<int> rows;
    for (const QModelIndex& index : table_->selectionModel()->selectedRows())
        rows.push_back(index.row());
    if (rows.empty())
        return;
    QGuiApplication::clipboard()->setText(model_->RowsAsTsv(rows));
}

void ResultsArea::ExportResults()
{
    if (model_->rowCount() == 0) {
        ShowError("There are no results to export");
        return;
    }
    WriteChosenFile(QStringLiteral("Export Results"),
                    QStringLiteral("CSV files (*.csv);;JSON files (*.json);;All files (*)"),
                    QStringLiteral("results.csv"), [this](const ChosenFile& file) {
                        const ResultsFileFormat format = ResultsFileFormatFor(
                            QFileInfo(file.Path).suffix().toStdString(), FilterSuffix(file.Type).toStdString());
                        return ResultsFileText(format, model_->Kind(), exportColumns_, model_->RowsInOrder(),
                                               model_->PartRangeNames());
                    });
}

void ResultsArea::SavePlotAs()
{
    WriteChosenFile(QStringLiteral("Save Plot As"), QStringLiteral("PNG image (*.png);;SVG image (*.svg)"),
                    QStringLiteral("plot.png"), [this](const ChosenFile& file) {
                        const QSize size = plot_->size().expandedTo(QSize(640, 400));
                        QByteArray bytes;
                        QBuffer buffer(&bytes);
                        buffer.open(QIODevice::WriteOnly);
                        if (IsSvg(file)) {
                            QSvgGenerator svg;
                            svg.setOutputDevice(&buffer);
                            svg.setSize(size);
                            svg.setViewBox(QRect(QPoint(0, 0), size));
                            svg.setTitle(QStringLiteral("Zarvell results"));
                            QPainter painter(&svg);
                            plot_->Render(painter, QRectF(QPointF(0, 0), size));
                        } else {
                            QImage image(size * PlotExportScale, QImage::Format_ARGB32_Premultiplied);
                            image.setDevicePixelRatio(PlotExportScale);
                            QPainter painter(&image);
                            plot_->Render(painter, QRectF(QPointF(0, 0), size));
                            painter.end();
                            image.save(&buffer, "PNG");
                        }
                        return ToBytes(bytes);
                    });
}

// Asks for a file, then before replacing one that exists; writes it whole or not at all,
// and never over a device, fifo or folder.
void ResultsArea::WriteChosenFile(const QString& caption, const QString& filters, const QString& offered,
                                  const std::function<std::string(const ChosenFile& file)>& bytes)
{
    const auto file = platform_.ChooseFileToSave(this, caption, filters, offered);
    if (!file)
        return;
    if (QFileInfo::exists(file->Path) && platform_.AskOverwrite(this) != OverwriteAnswer::Ok)
        return;
    try {
        WriteFileAtomically(file->Path.toStdString(), bytes(*file));
    } catch (const std::exception& error) {
        ShowError(error.what());
    }
}

void ResultsArea::ShowError(const std::string& message)
{
    ShowErrorBox(platform_, window(), message);
}

void ResultsArea::SaveSettings(IniFile& ini) const
{
    ini.WriteString(SettingsSection, ViewKey, ViewNames[static_cast<std::size_t>(std::clamp(currentIndex(), 0, 2))]);
    const auto field = model_->SortField();
    ini.WriteString(SettingsSection, SortColumnKey, field ? ColumnName(*field) : BestFirstName);
    ini.WriteString(SettingsSection, SortOrderKey,
                    model_->SortOrder() == Qt::AscendingOrder ? "ascending" : "descending");
    ini.WriteString(SettingsSection, HideEquivalentsKey, model_->HidesEquivalents() ? "1" : "0");
}

void ResultsArea::RestoreSettings(const IniFile& ini)
{
    if (const auto view = ini.ReadString(SettingsSection, ViewKey)) {
        const auto at = std::ranges::find(ViewNames, *view);
        if (at != ViewNames.end())
            setCurrentIndex(static_cast<int>(at - ViewNames.begin()));
    }
    if (const auto hide = ini.ReadString(SettingsSection, HideEquivalentsKey))
        hideEquivalents_->setChecked(*hide == "1");
    const auto column = ini.ReadString(SettingsSection, SortColumnKey);
    if (!column)
        return;
    const auto order = ini.ReadString(SettingsSection, SortOrderKey);
    model_->SortBy(ColumnNamed(*column), order == "descending" ? Qt::DescendingOrder : Qt::AscendingOrder);
}

}  // namespace zarvell
