/*
 * Works out which kept records a table shows and in what order, and renders rows as tab-separated
 * text. Rows are 32-bit indexes into kept, so the records themselves are not moved: the indexes
 * start in rank order, lose equivalents if asked, then go through a stable sort.
 */
#include "records/table_rows.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "records/first_found.h"
#include "records/record_cells.h"

namespace zarvell {
namespace {

// Sorts by one column's numbers, those without a figure last either way.
bool NumberBefore(double a, double b, bool descending)
{
    // NaN compares false with everything, which would break the strict ordering std::stable_sort
    // needs; so two NaNs count as equal, and a NaN comes after any figure.
    if (std::isnan(a) || std::isnan(b))
        return !std::isnan(a) && std::isnan(b);
    // Swapping the comparison, rather than reversing the sorted rows, keeps NaN last and ties in
    // rank order both ways.
    return descending ? a > b : a < b;
}

// Sorts by a range's name, parts without one (fixed, or a slot not used) last either way.
bool NameBefore(const std::string* a, const std::string* b, bool descending)
{
    if (a == nullptr || b == nullptr)
        return a != nullptr && b == nullptr;
    // Compares character codes, so upper-case ASCII letters come before lower-case ones.
    return descending ? *b < *a : *a < *b;
}

// The records kept, best first; without equivalent orderings, only the first of each
// choice the search found among them.
std::vector<std::uint32_t> ShownRecords(std::size_t kept, const FirstFoundIndex* firstFound)
{
    std::vector<std::uint32_t> shown(kept);
    std::iota(shown.begin(), shown.end(), 0u);
    // erase_if keeps the order of those left, so the rows stay best first.
    if (firstFound != nullptr)
        std::erase_if(shown, [&](std::uint32_t index) { return !firstFound->IsFirstFound(index); });
    return shown;
}

std::vector<std::uint32_t> SortedRows(std::span<const ResultRecord> kept, std::vector<std::uint32_t> rows,
                                      std::optional<RecordColumn> sortBy, bool descending, RangeNames names)
{
    // Without a column, or by arrangement, the rank order stands and descending has no effect.
    if (!sortBy || *sortBy == RecordColumn::Arrangement)
        return rows;
    const RecordColumn column = *sortBy;
    if (const auto slot = RangeColumnSlot(column)) {
        std::stable_sort(rows.begin(), rows.end(), [&](std::uint32_t a, std::uint32_t b) {
            return NameBefore(PartRangeName(kept[a], *slot, names), PartRangeName(kept[b], *slot, names), descending);
        });
        return rows;
    }
    // Figures 5, NaN, 3, 5 give rows 2, 0, 3, 1 ascending and 0, 3, 2, 1 descending.
    std::stable_sort(rows.begin(), rows.end(), [&](std::uint32_t a, std::uint32_t b) {
        return NumberBefore(ColumnNumber(kept[a], column), ColumnNumber(kept[b], column), descending);
    });
    return rows;
}

void AppendLine(std::string& text, const std::vector<std::string>& cells)
{
    for (std::size_t i = 0; i < cells.size(); ++i)
        text += (i == 0 ? "" : "\t") + cells[i];
    text += '\n';
}

}  // namespace

std::vector<std::uint32_t> ArrangeTableRows(std::span<const ResultRecord> kept, std::optional<RecordColumn> sortBy,
                                            bool descending, bool hideEquivalents, RangeNames names)
{
    if (!hideEquivalents)
        return SortedRows(kept, ShownRecords(kept.size(), nullptr), sortBy, descending, names);
    // Built for this call alone; a caller that arranges the same records again can pass its own
    // index to the overload below.
    FirstFoundIndex firstFound;
    firstFound.Add(kept);
    return SortedRows(kept, ShownRecords(kept.size(), &firstFound), sortBy, descending, names);
}

std::vector<std::uint32_t> ArrangeTableRows(std::span<const ResultRecord> kept, const FirstFoundIndex& firstFound,
                                            std::optional<RecordColumn> sortBy, bool descending, bool hideEquivalents,
                                            RangeNames names)
{
    // firstFound must have been given the same records in the same order, as it is asked by index;
    // it goes unused when equivalents are shown.
    return SortedRows(kept, ShownRecords(kept.size(), hideEquivalents ? &firstFound : nullptr), sortBy, descending,
                      names);
}

std::string TabSeparatedRows(std::span<const RecordColumn> columns, RecordKind kind,
                             std::span<const ResultRecord* const> rows, const NumberSeparators& separators,
                             RangeNames names)
{
    std::string text;
    std::vector<std::string> cells;
    for (const RecordColumn column : columns)
        cells.push_back(CopyHeadingText(column, kind));
    AppendLine(text, cells);
    for (const ResultRecord* row : rows) {
        // Cleared rather than made anew, so the vector keeps its storage from row to row.
        cells.clear();
        for (const RecordColumn column : columns)
            cells.push_back(CopyCellText(*row, column, separators, names));
        AppendLine(text, cells);
    }
    return text;
}

}  // namespace zarvell
