/*
 * Wraps the stock import with file reading, a line-by-line report and errors that name the file.
 */
#include "cli/stock_command.h"

#include <filesystem>

#include "library/inventory_file.h"
#include "library/zarvell_error.h"

namespace zarvell {

std::string ImportStockFile(const std::string& path, StockImportOptions options, std::ostream& report)
{
    const std::string text = ReadInventoryFile(path);
    // Replaces any range name the caller set: "parts/e96.csv" gives "e96".
    options.RangeName = std::filesystem::path(path).stem().string();
    StockImport stock;
    try {
        stock = ImportStock(text, options);
    } catch (const ZarvellError& error) {
        throw ZarvellError(path + ": " + error.what());
    }
    for (const SkippedStockRow& row : stock.Skipped)
        report << path << ':' << row.LineNumber << ": " << row.Reason << '\n';
    report << StockImportSummary(stock) << '\n';
    // Tested after the report is written, so the reasons for skipped rows are out before the
    // throw.
    if (stock.PartsRead == 0)
        throw ZarvellError(path + ": no row gives a resistor, so no list is written");
    return stock.ListText;
}

}  // namespace zarvell
