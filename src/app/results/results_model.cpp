/*
 * Serves the results table from a shared, read-only snapshot of records, kept_, and from rows_,
 * the indices into it in the order shown. Sorting and hiding never touch the records: they rebuild
 * rows_ through ArrangeRows. Each such change runs between beginResetModel and endResetModel, so
 * views drop their old indexes and read everything anew. The sort is remembered as a record
 * column, not as a position, because the set of columns can differ from one search to the next.
 */
#include "app/results/results_model.h"

#include <algorithm>
#include <cmath>

#include <QBrush>

#include "app/results/cell_strings.h"
#include "records/table_rows.h"

namespace zarvell {

// kept_ starts as an empty vector, not as null, because ArrangeRows dereferences it even when a
// sort is chosen before the first search.
ResultsModel::ResultsModel(const NumberSeparators& separators, QObject* parent)
    : QAbstractTableModel(parent), separators_(separators), kept_(std::make_shared<const std::vector<ResultRecord>>())
{
}

// Records and row indices go together: an index left in rows_ would point past the end of the
// empty snapshot. The sort and the hiding of equivalents stay for the next search.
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
    // Without a new snapshot only the count moves on; the rows, and with them the selection, stay
    // as they are.
    if (!best)
        return;
    beginResetModel();
    kept_ = best;
    // An empty snapshot has no record to tell the kind, so the previous headings stay.
    if (!kept_->empty()) {
        kind_ = kept_->front().Kind;
        columnSet_ = TableColumnSetOf(*kept_);
    }
    ArrangeRows();
    endResetModel();
}

void ResultsModel::SetHideEquivalents(bool hide)
{
    // A needless reset would lose the table's selection.
    if (hide == hideEquivalents_)
        return;
    beginResetModel();
    hideEquivalents_ = hide;
    ArrangeRows();
    endResetModel();
}

// A column outside the table, such as the header's -1 for no sort indicator, means best first.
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

// BestFirst also stands for a sort field that the present columns do not include.
int ResultsModel::SortColumn() const { return sortField_ ? ColumnOf(*sortField_) : BestFirst; }

// There is no range check: the column must be from 0 to columnCount() - 1.
RecordColumn ResultsModel::ColumnAt(int column) const { return Columns()[static_cast<std::size_t>(column)]; }

int ResultsModel::ColumnOf(RecordColumn column) const
{
    const auto columns = Columns();
    const auto found = std::ranges::find(columns, column);
    return found == columns.end() ? BestFirst : static_cast<int>(found - columns.begin());
}

// Goes through two steps: with rows_ holding {4, 0}, row 0 shows record 4 of the snapshot. The row
// must exist, and the reference lasts only as long as the snapshot does.
const ResultRecord& ResultsModel::RecordAt(int row) const { return (*kept_)[rows_[static_cast<std::size_t>(row)]]; }

// The pointers lead into the snapshot, so use them before ShowBest or Clear replaces it.
std::vector<const ResultRecord*> ResultsModel::RowsInOrder() const
{
    std::vector<const ResultRecord*> rows;
    rows.reserve(rows_.size());
    for (const std::uint32_t index : rows_)
        rows.push_back(&(*kept_)[index]);
    return rows;
}

QString ResultsModel::RowsAsTsv(std::vector<int> rows) const
{
    // A selection may list its rows in any order; sorted, {5, 1} is copied as the table shows it,
    // row 1 first.
    std::ranges::sort(rows);
    std::vector<const ResultRecord*> records;
    for (const int row : rows)
        records.push_back(&RecordAt(row));
    return QString::fromStdString(TabSeparatedRows(Columns(), kind_, records, separators_, rangeNames_));
}

int ResultsModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a cell, and cells of a flat table have no children.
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
        return DisplayText(record, column, separators_, rangeNames_);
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
    // Row numbers count from 1 and follow the order shown, not the record's rank.
    if (orientation == Qt::Vertical)
        return role == Qt::DisplayRole ? QVariant(section + 1) : QVariant();
    switch (role) {
    case Qt::DisplayRole:
        return ColumnHeading(ColumnAt(section), kind_);
    case Qt::ToolTipRole:
        return ColumnToolTip(ColumnAt(section), kind_);
    default:
        return {};
    }
}

// Call this between beginResetModel and endResetModel, once the snapshot, kind and columns are in
// place, since the sort field is looked up among those columns.
void ResultsModel::ArrangeRows()
{
    // A field whose column is not in the table is passed on as no field, so the rows are not
    // sorted by figures the user cannot see.
    const std::optional<RecordColumn> column = SortColumn() == BestFirst ? std::nullopt : sortField_;
    rows_ = ArrangeTableRows(*kept_, column, sortOrder_ == Qt::DescendingOrder, hideEquivalents_, rangeNames_);
}

}  // namespace zarvell
