#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "library/stock_columns.h"

namespace zarvell {

struct StockImportOptions {
    StockColumnNames Columns;
    // Parts with less in stock are skipped.
    std::optional<double> MinQty;
    // The one range's name when no group column is named.
    std::string RangeName = "Stock";
    // The decimal separator the list will be read with.
    std::string DecimalSeparator = ".";
};

struct SkippedStockRow {
    std::size_t LineNumber = 0;
    std::string Reason;
};

struct StockImport {
    std::vector<std::string> Header;
    StockColumns Columns;
    // The list: a comment, then one range per group in the order the groups first appear,
    // each part a "value,tol" line followed by its count ("qty=120") where the quantity
    // column gives a whole number, then by its other cells.
    std::string ListText;
    std::size_t PartsRead = 0;
    std::vector<SkippedStockRow> Skipped;
};

// Reads an inventory CSV (see ReadCsvTable) into a resistor list. Rows that give no part are
// listed with their reasons, never left out in silence. Throws ZarvellError for a text that
// is not CSV (it holds NUL bytes, or no header), a named column the header lacks, no value
// column, or a minimum quantity without a quantity column.
[[nodiscard]] StockImport ImportStock(std::string_view csvText, const StockImportOptions& options);

// "312 parts read, 14 skipped".
[[nodiscard]] std::string StockImportSummary(const StockImport& stock);

}  // namespace zarvell
