#pragma once

#include <ostream>
#include <string>

#include "library/stock_import.h"

namespace zarvell {

// import-stock: the list text from the inventory CSV at path, its one range (without a
// group column) named after the file. Each row that gives no part goes to report as
// "path:line: reason", then the summary ("312 parts read, 14 skipped"). Throws ZarvellError,
// before anything is written, for a file that cannot be read, a text that is not an
// inventory (see ImportStock), or one in which no row gives a resistor.
[[nodiscard]] std::string ImportStockFile(const std::string& path, StockImportOptions options, std::ostream& report);

}  // namespace zarvell
