#pragma once

#include <string>
#include <string_view>

namespace zarvell {

// An inventory CSV read into a resistor list as zarvell-cli import-stock reads it, with the
// columns the page's dialog names ({"value", "tol", "group", "qty": a header's name or null,
// "minQty": a number or null, "rangeName": the one range's name, as zarvell-cli names it
// after the file, where no range column is named): {"header": [...], "columns": {"value", "tol", "group", "qty":
// the names found or null}, "list": the list text, "summary": "312 parts read, 14 skipped",
// "skipped": [{"line", "reason"}]}, or {"error": "..."}.
[[nodiscard]] std::string ImportStockCsv(std::string_view csvText, std::string_view optionsJson);

}  // namespace zarvell
