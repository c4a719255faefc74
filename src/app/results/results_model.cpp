#include "app/results/results_model.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include <QBrush>
#include <QStringList>

#include "app/results/record_cells.h"
#include "records/equivalence.h"
#include "records/ranking.h"

namespace zarvell {
namespace {

// Sorts by one column's numbers, those without a figure last either way.
bool NumberBefore(double a, double b, Qt::SortOrder order)
{
    if (std::isnan(a) || std::isnan(b))
        return !std::isnan(a) && std::isnan(b);
    return order == Qt::AscendingOrder ? a < b : a > b;
}

}  // namespace

ResultsModel::ResultsModel(const NumberSeparators& separators, QObject* parent)
    : QAbstractTableModel(parent), separators_(separators), kept_(std::make_shared<const std::vector<ResultRecord>>())
{
}

void ResultsModel::Clear(std::vector<std::string> rangeNames)
{
    beginResetModel();
    rangeNames_ = std::move(rangeNames);
    kept_ = std::make_shared<const std::vector<ResultRecord>>();
    rows_.clear();
    found_ = 0;
    endResetModel();
}

// The snapshot comes ranked from the searching thread: taking it costs no copy, and only
// arranging the rows shown is left to do here.
void ResultsModel::ShowBest(const BestRecords& best, std::uint64_t found)
{
    found_ = found;
    if (!best)
        return;
    beginResetModel();
    kept_ = best;
    if (!kept_->empty()) {
        kind_ = kept_->front().Kind;
        columnSet_ = std::isnan(kept_->front().PartPower[0]) ? ColumnSet::Standard : ColumnSet::Extended;
    }
    ArrangeRows();
    endResetModel();
}

void ResultsModel::SetHideEquivalents(bool hide)
{
    if (hide == hideEquivalents_)
        return;
    beginResetModel();
    hideEquivalents_ = hide;
    ArrangeRows();
    endResetModel();
}

void ResultsModel::sort(int column, Qt::SortOrder order)
{
    SortBy(column >= 0 && column < columnCount() ? std::optional(ColumnAt(column)) : std::nullopt, order);
}

void ResultsModel::SortBy(std::optional<RecordColumn> field, Qt::SortOrder order)
{
    beginResetModel();
    sortField_ = field;
    sortOrder_ = order;
    ArrangeRows();
    endResetModel();
}

int ResultsModel::SortColumn() const { return sortField_ ? ColumnOf(*sortField_) : BestFirst; }

RecordColumn ResultsModel::ColumnAt(int column) const { return Columns()[static_cast<std::size_t>(column)]; }

int ResultsModel::ColumnOf(RecordColumn column) const
{
    const auto columns = Columns();
    const auto found = std::ranges::find(columns, column);
    return found == columns.end() ? BestFirst : static_cast<int>(found - columns.begin());
}

const ResultRecord& ResultsModel::RecordAt(int row) const { return (*kept_)[rows_[static_cast<std::size_t>(row)]]; }

std::vector<ResultRecord> ResultsModel::RowsInOrder() const
{
    std::vector<ResultRecord> rows;
    rows.reserve(rows_.size());
    for (const std::uint32_t index : rows_)
        rows.push_back((*kept_)[index]);
    return rows;
}

QString ResultsModel::RowsAsTsv(std::vector<int> rows) const
{
    std::ranges::sort(rows);
    QStringList lines;
    QStringList cells;
    for (int column = 0; column < columnCount(); ++column)
        cells << HeadingText(ColumnAt(column), kind_);
    lines << cells.join(QLatin1Char('\t'));
    for (const int row : rows) {
        cells.clear();
        for (int column = 0; column < columnCount(); ++column)
            cells << CopyText(RecordAt(row), ColumnAt(column), separators_);
        lines << cells.join(QLatin1Char('\t'));
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

int ResultsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int ResultsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(Columns().size());
}

QVariant ResultsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const ResultRecord& record = RecordAt(index.row());
    const RecordColumn column = ColumnAt(index.column());
    switch (role) {
    case Qt::DisplayRole:
        return DisplayText(record, column, separators_);
    case Qt::ToolTipRole: {
        const QString tip = PartToolTip(record, column, rangeNames_);
        return tip.isEmpty() ? QVariant() : QVariant(tip);
    }
    case Qt::TextAlignmentRole:
        return static_cast<int>(column == RecordColumn::Arrangement ? Qt::AlignLeft | Qt::AlignVCenter
                                                                    : Qt::AlignRight | Qt::AlignVCenter);
    case Qt::BackgroundRole:
        if (const auto closeness = Closeness(record, column))
            return QBrush(ClosenessColor(*closeness));
        return {};
    case Qt::ForegroundRole:
        // The tints are light in every theme, so their text is dark in every theme.
        if (Closeness(record, column))
            return QBrush(Qt::black);
        return {};
    default:
        return {};
    }
}

QVariant ResultsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Vertical)
        return role == Qt::DisplayRole ? QVariant(section + 1) : QVariant();
    switch (role) {
    case Qt::DisplayRole:
        return HeadingText(ColumnAt(section), kind_);
    case Qt::ToolTipRole:
        return HeadingToolTip(ColumnAt(section), kind_);
    default:
        return {};
    }
}

void ResultsModel::ArrangeRows()
{
    rows_ = ShownRecords();
    if (SortColumn() == BestFirst || *sortField_ == RecordColumn::Arrangement)
        return;
    const RecordColumn column = *sortField_;
    std::ranges::stable_sort(rows_, [&](std::uint32_t a, std::uint32_t b) {
        return NumberBefore(ColumnNumber((*kept_)[a], column), ColumnNumber((*kept_)[b], column), sortOrder_);
    });
}

// The records kept, best first; without equivalent orderings, only the first of each
// choice the search found among them.
std::vector<std::uint32_t> ResultsModel::ShownRecords() const
{
    std::vector<std::uint32_t> shown(kept_->size());
    std::iota(shown.begin(), shown.end(), 0u);
    if (!hideEquivalents_)
        return shown;
    std::ranges::stable_sort(shown, {}, [this](std::uint32_t index) { return (*kept_)[index].SearchOrder; });
    UniqueFilter firstFound;
    std::erase_if(shown, [&](std::uint32_t index) { return !firstFound.Passes((*kept_)[index]); });
    std::ranges::sort(shown);
    return shown;
}

}  // namespace zarvell
