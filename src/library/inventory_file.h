#pragma once

#include <string>

namespace zarvell {

// An inventory CSV file as text: UTF-8, or Windows-1252 where its bytes are not UTF-8, as
// spreadsheets on Windows save CSV; a leading byte order mark dropped. Throws ZarvellError
// ("Cannot open file <path>") when it cannot be read, and for a file larger than any list.
[[nodiscard]] std::string ReadInventoryFile(const std::string& path);

}  // namespace zarvell
