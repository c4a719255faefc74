#pragma once

#include <optional>
#include <string>

#include "settings/ini_file.h"

namespace zarvell {

// The values already on the board and how many new values a result may add (none: any
// number), as the window's Board Values dialog and the page's hold them and the settings
// file keeps them, after every older key.
struct StoredBoard {
    std::string Values;
    std::optional<int> MaxNew;
};

// A file without the keys, or with a limit other than 0 to 3, gives no board, no limit.
[[nodiscard]] StoredBoard ReadStoredBoard(const IniFile& ini);
// The values go on one line: pasted line ends become the commas that also part values, and
// a table or list pasted whole becomes the values it gives (see BoardTextToStore).
void WriteStoredBoard(IniFile& ini, const StoredBoard& board);

}  // namespace zarvell
