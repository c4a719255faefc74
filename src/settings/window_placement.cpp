/*
 * Saves a window's frame and state in the settings section and works out what to restore from it.
 * Positions are stored under two keys, one with the screen size in its name and one without, so a
 * frame saved on the same screen size is preferred and the plain key serves as the fallback.
 * ReadPlacement restores the state in every case, but the frame only if it passes the checks on
 * density and width.
 */
#include "settings/window_placement.h"

#include <array>
#include <charconv>
#include <string>

#include "calculators/stored_properties.h"

namespace zarvell {
namespace {

constexpr std::string_view UnknownPositions = "-1,-1,-1,-1";

std::string WithScreenSize(std::string_view key, const ScreenInfo& screen)
{
    // For a 1920 by 1080 screen, "NormPos" becomes "NormPos(1920x1080)".
    return std::string(key) + "(" + std::to_string(screen.Width) + "x" + std::to_string(screen.Height) + ")";
}

std::optional<std::string> ReadSized(const IniFile& ini, std::string_view key, const ScreenInfo& screen)
{
    const auto sized = ini.ReadString(SettingsSection, WithScreenSize(key, screen));
    // An empty sized entry counts as absent, so the plain key still gets its turn.
    if (sized && !sized->empty())
        return sized;
    return ini.ReadString(SettingsSection, key);
}

std::optional<int> ReadInteger(const IniFile& ini, std::string_view key)
{
    const auto text = ini.ReadString(SettingsSection, key);
    int value = 0;
    // Only the start of the text has to be a number, unlike in FourNumbers: "96x" reads as 96
    // here.
    if (!text || std::from_chars(text->data(), text->data() + text->size(), value).ec != std::errc())
        return std::nullopt;
    return value;
}

// Four integers separated by commas or blanks; a missing or bad one keeps its fallback.
std::array<int, 4> FourNumbers(std::string_view text, std::array<int, 4> numbers)
{
    std::size_t pos = 0;
    // A run of separators counts as one, so an empty field does not hold a place. With fallbacks
    // 1, 2, 3, 4 the text "10,,x,40" gives 10, 2, 40, 4: "x" is the second field and keeps its
    // fallback, "40" is the third, and the fourth is missing.
    for (int& number : numbers) {
        while (pos < text.size() && (text[pos] == ',' || text[pos] == ' '))
            ++pos;
        const std::size_t start = pos;
        while (pos < text.size() && text[pos] != ',' && text[pos] != ' ')
            ++pos;
        int value = 0;
        const auto [end, error] = std::from_chars(text.data() + start, text.data() + pos, value);
        if (error == std::errc() && end == text.data() + pos && pos > start)
            number = value;
    }
    return numbers;
}

WindowState StateOf(int showCmd)
{
    // Three numbers read as minimized, but ShowCmdOf writes only 2, so a file that held 6 or 7 is
    // normalized when saved again. Unknown numbers, and the 0 used for a missing entry, read as
    // normal.
    switch (showCmd) {
    case 2:
    case 6:
    case 7:
        return WindowState::Minimized;
    case 3:
        return WindowState::Maximized;
    default:
        return WindowState::Normal;
    }
}

int ShowCmdOf(WindowState state)
{
    switch (state) {
    case WindowState::Minimized:
        return 2;
    case WindowState::Maximized:
        return 3;
    default:
        return 1;
    }
}

}  // namespace

void WritePlacement(IniFile& ini, const WindowPlacement& placement, const ScreenInfo& screen)
{
    const Rect& r = placement.Normal;
    const std::string normal = std::to_string(r.Left) + "," + std::to_string(r.Top) + "," + std::to_string(r.Right) +
                               "," + std::to_string(r.Bottom);
    // HasRestorableSettings looks at this entry, so without it the saved file would not be
    // restored.
    ini.WriteString(SettingsSection, "FormVersion", std::to_string(SettingsVersion));
    ini.WriteString(SettingsSection, "Flags", "0");
    ini.WriteString(SettingsSection, "ShowCmd", std::to_string(ShowCmdOf(placement.State)));
    ini.WriteString(SettingsSection, "PixelsPerInch", std::to_string(screen.PixelsPerInch));
    // The real numbers go only into NormPos. ReadPlacement asks whether a MinMaxPos entry exists
    // and does not read its numbers.
    ini.WriteString(SettingsSection, WithScreenSize("MinMaxPos", screen), UnknownPositions);
    ini.WriteString(SettingsSection, "MinMaxPos", UnknownPositions);
    ini.WriteString(SettingsSection, WithScreenSize("NormPos", screen), normal);
    ini.WriteString(SettingsSection, "NormPos", normal);
}

RestoredPlacement ReadPlacement(const IniFile& ini, const ScreenInfo& screen, const Rect& current)
{
    RestoredPlacement restored;
    restored.State = StateOf(ReadInteger(ini, "ShowCmd").value_or(0));
    const bool positionsFound = ReadSized(ini, "MinMaxPos", screen).has_value();
    const auto normalText = ReadSized(ini, "NormPos", screen);
    if (!positionsFound && !normalText)
        return restored;
    // If only a MinMaxPos entry was found, the text is empty and all four numbers stay those of
    // the current rectangle.
    const auto [left, top, right, bottom] =
        FourNumbers(normalText.value_or(""), {current.Left, current.Top, current.Right, current.Bottom});
    // A missing density counts as the screen's own, so it does not block the frame.
    const bool sameDensity = ReadInteger(ini, "PixelsPerInch").value_or(screen.PixelsPerInch) == screen.PixelsPerInch;
    if (sameDensity && right > left)
        restored.Normal = Rect{left, top, right, bottom};
    return restored;
}

}  // namespace zarvell
