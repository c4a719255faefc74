#pragma once

#include <string>
#include <string_view>

// The page's settings: a fresh window's inputs, and KTL_Zarvell.ini read and written with
// the window's rules, so that a file moves between the page and the window unchanged.
namespace zarvell {

// The state of a fresh start, as JSON.
[[nodiscard]] std::string DefaultState();

// {"state": {...}, "list": "text" or null}: the file's values over the defaults, as the
// window's restore would show them; a file without FormVersion 1 restores nothing.
[[nodiscard]] std::string ReadSettings(std::string_view iniText);

// The settings file the window would write with these inputs and list, over the previous
// file's text ("" for none): its keys that the state does not hold are kept as they stand.
[[nodiscard]] std::string WriteSettings(std::string_view stateJson, std::string_view listText,
                                        std::string_view previousIniText);

// The board a settings file keeps, as the window's Board Values dialog keeps it:
// {"values": "...", "maxNew": 0 to 3 or null}.
[[nodiscard]] std::string BoardFromSettings(std::string_view iniText);
// The settings file's text with the board written into it, every other key kept.
[[nodiscard]] std::string SettingsWithBoard(std::string_view iniText, std::string_view values, int maxNew);

}  // namespace zarvell
