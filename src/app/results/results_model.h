#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <QAbstractTableModel>

#include "records/table_columns.h"
#include "records/best_records.h"
#include "records/record_columns.h"
#include "library/number_format.h"

namespace zarvell {

// The table of the records a search kept: the best MaxTableRecords of all it found, best
// first unless a column is chosen to sort by, optionally without equivalent orderings
// (of the same parts in interchangeable slots only the first found is shown). While the
// search runs, each snapshot of its best records replaces the last.
class ResultsModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    // The sort column that stands for the ranking, best first.
    static constexpr int BestFirst = -1;

    explicit ResultsModel(const NumberSeparators& separators, QObject* parent = nullptr);

    // A new search: no records, none found; rangeNames are the names of the list's ranges
    // that its records' parts came from.
    void Clear(std::vector<std::string> rangeNames = {});
    // How many the search has found so far, and the best of them, best first, when they
    // changed (null when not).
    void ShowBest(const BestRecords& best, std::uint64_t found);

    void SetHideEquivalents(bool hide);
    [[nodiscard]] bool HidesEquivalents() const { return hideEquivalents_; }
    [[nodiscard]] std::uint64_t Found() const { return found_; }
    [[nodiscard]] std::size_t Kept() const { return kept_->size(); }
    [[nodiscard]] RecordKind Kind() const { return kind_; }
    // The names of the list's ranges that the records' parts name (for exports).
    [[nodiscard]] RangeNames PartRangeNames() const { return rangeNames_; }
    // The column the rows are sorted by, BestFirst for the ranking; a field the records of
    // the next search have no column for sorts them best first.
    [[nodiscard]] int SortColumn() const;
    [[nodiscard]] std::optional<RecordColumn> SortField() const { return sortField_; }
    [[nodiscard]] Qt::SortOrder SortOrder() const { return sortOrder_; }
    void SortBy(std::optional<RecordColumn> field, Qt::SortOrder order);
    [[nodiscard]] RecordColumn ColumnAt(int column) const;
    // The column showing a field, or BestFirst when the calculator has no such column.
    [[nodiscard]] int ColumnOf(RecordColumn column) const;

    [[nodiscard]] const ResultRecord& RecordAt(int row) const;
    // The rows shown, in the order shown; valid until the model is next reset.
    [[nodiscard]] std::vector<const ResultRecord*> RowsInOrder() const;
    // The rows given, in ascending order, as tab-separated text with a heading line.
    [[nodiscard]] QString RowsAsTsv(std::vector<int> rows) const;

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] int columnCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    void sort(int column, Qt::SortOrder order) override;

private:
    // Works out the rows shown from the records kept; callers reset the model around it.
    void ArrangeRows();
    [[nodiscard]] std::span<const RecordColumn> Columns() const { return TableColumnsFor(kind_, columnSet_); }

    NumberSeparators separators_;
    std::vector<std::string> rangeNames_;
    // The records kept, best first.
    BestRecords kept_;
    // Indexes into kept_ of the rows shown, in the order shown.
    std::vector<std::uint32_t> rows_;
    std::uint64_t found_ = 0;
    RecordKind kind_ = RecordKind::Divider;
    // Extended where the records carry the resistors' powers, the voltage being known.
    ColumnSet columnSet_ = ColumnSet::Standard;
    bool hideEquivalents_ = false;
    std::optional<RecordColumn> sortField_;
    Qt::SortOrder sortOrder_ = Qt::AscendingOrder;
};

}  // namespace zarvell
