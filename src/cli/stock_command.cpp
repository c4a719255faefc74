#include "cli/stock_command.h"

#include <filesystem>

#include "library/file_io.h"
#include "library/list_text.h"
#include "library/zarvell_error.h"

namespace zarvell {
namespace {

// The file as text: UTF-8, or Windows-1252 where its bytes are not UTF-8, as spreadsheets
// on Windows save CSV.
std::string InventoryText(const std::string& path)
{
    const auto bytes = ReadWholeFile(path, ListFileCapacity);
    if (!bytes)
        throw ZarvellError("Cannot open file " + path);
    if (bytes->size() > ListFileCapacity)
        throw ZarvellError("The file " + path + " is larger than 64 MiB, more than any inventory of resistors");
    return DecodeText(*bytes);
}

}  // namespace

std::string ImportStockFile(const std::string& path, StockImportOptions options, std::ostream& report)
{
    const std::string text = InventoryText(path);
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
    if (stock.PartsRead == 0)
        throw ZarvellError(path + ": no row gives a resistor, so no list is written");
    return stock.ListText;
}

}  // namespace zarvell
