/*
 * Keeps the board's values and its limit under two keys of the settings section. Writing first
 * lets BoardTextToStore reduce the text and then joins its lines, because an INI entry ends with
 * its line and a break inside a value would cut it short at the next Parse.
 */
#include "settings/stored_board.h"

#include "calculators/stored_properties.h"
#include "records/board_text.h"

namespace zarvell {
namespace {

constexpr std::string_view ValuesKey = "BoardValues";
constexpr std::string_view MaxNewKey = "BoardMaxNew";

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

// "1k,\n 2k2" as "1k, 2k2": each run of line ends, with the blanks and the one comma or
// semicolon around it, becomes ", ".
std::string OnOneLine(const std::string& values)
{
    std::string line;
    for (std::size_t at = 0; at < values.size();) {
        // Line ends before the first kept character are dropped, so the result never starts with a
        // separator.
        if (!IsLineEnd(values[at]) || line.empty()) {
            if (!IsLineEnd(values[at]))
                line += values[at];
            ++at;
            continue;
        }
        while (!line.empty() && IsBlank(line.back()))
            line.pop_back();
        // Without this, "1k;" before a line end would become "1k;, ".
        if (!line.empty() && (line.back() == ',' || line.back() == ';'))
            line.pop_back();
        while (at < values.size() && (IsLineEnd(values[at]) || IsBlank(values[at])))
            ++at;
        // Line ends at the very end add no separator.
        if (at < values.size())
            line += ", ";
    }
    return line;
}

}  // namespace

StoredBoard ReadStoredBoard(const IniFile& ini)
{
    StoredBoard board{ini.ReadString(SettingsSection, ValuesKey).value_or(""), std::nullopt};
    const std::string maxNew = ini.ReadString(SettingsSection, MaxNewKey).value_or("");
    // The length test comes first, so "12" is refused and not read as 1.
    if (maxNew.size() == 1 && maxNew[0] >= '0' && maxNew[0] <= '3')
        board.MaxNew = maxNew[0] - '0';
    return board;
}

void WriteStoredBoard(IniFile& ini, const StoredBoard& board)
{
    ini.WriteString(SettingsSection, ValuesKey, OnOneLine(BoardTextToStore(board.Values)));
    ini.WriteString(SettingsSection, MaxNewKey, board.MaxNew ? std::to_string(*board.MaxNew) : "");
}

}  // namespace zarvell
