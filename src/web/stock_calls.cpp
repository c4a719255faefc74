/*
 * Imports a stock CSV for the page: the options JSON is turned into import options, ImportStock
 * does the reading, and its result is reshaped into one JSON reply. Columns are named by header
 * text on the way in and found by index on the way out, so HeaderName turns the indexes back into
 * names.
 */
#include "web/stock_calls.h"

#include <optional>

#include <nlohmann/json.hpp>

#include "library/stock_import.h"
#include "web/json_reply.h"

namespace zarvell {
namespace {

using nlohmann::json;

// A missing key, a null, a value of another type and an empty text all count as no name given.
std::optional<std::string> NameIn(const json& options, const char* key)
{
    const auto found = options.find(key);
    if (found == options.end() || !found->is_string() || found->get<std::string>().empty())
        return std::nullopt;
    return found->get<std::string>();
}

StockImportOptions OptionsOf(std::string_view optionsJson)
{
    const json options = json::parse(optionsJson);
    StockImportOptions read;
    // The order matters, as the names fill the columns by position: value, tolerance, group,
    // quantity.
    read.Columns = {NameIn(options, "value"), NameIn(options, "tol"), NameIn(options, "group"), NameIn(options, "qty")};
    // Without a number here, MinQty keeps the default StockImportOptions gives it.
    if (const auto minQty = options.find("minQty"); minQty != options.end() && minQty->is_number())
        read.MinQty = minQty->get<double>();
    if (const auto rangeName = NameIn(options, "rangeName"))
        read.RangeName = *rangeName;
    return read;
}

// An index beyond the header gives null, as does a column that was not found.
json HeaderName(const std::vector<std::string>& header, std::optional<std::size_t> column)
{
    return column && *column < header.size() ? json(header[*column]) : json(nullptr);
}

}  // namespace

std::string ImportStockCsv(std::string_view csvText, std::string_view optionsJson)
{
    return Replying([&] {
        const StockImport stock = ImportStock(csvText, OptionsOf(optionsJson));
        json skipped = json::array();
        for (const SkippedStockRow& row : stock.Skipped)
            skipped.push_back({{"line", row.LineNumber}, {"reason", row.Reason}});
        const auto& header = stock.Header;
        return json{{"header", header},
                    {"columns",
                     {{"value", HeaderName(header, stock.Columns.Value)},
                      {"tol", HeaderName(header, stock.Columns.Tol)},
                      {"group", HeaderName(header, stock.Columns.Group)},
                      {"qty", HeaderName(header, stock.Columns.Qty)}}},
                    {"list", stock.ListText},
                    {"summary", StockImportSummary(stock)},
                    {"skipped", skipped}}
            .dump();
    });
}

}  // namespace zarvell
