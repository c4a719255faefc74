#pragma once

#include <optional>

#include "settings/ini_file.h"

namespace zarvell {

struct Rect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    bool operator==(const Rect&) const = default;
};

enum class WindowState { Normal, Minimized, Maximized };

// The screen the window is on when settings are restored or saved.
struct ScreenInfo {
    int Width = 0;
    int Height = 0;
    int PixelsPerInch = 96;
};

struct WindowPlacement {
    Rect Normal;  // the restored (not maximized) frame, in screen pixels
    WindowState State = WindowState::Normal;
};

// Writes FormVersion, then Flags, ShowCmd, PixelsPerInch and the positions, each position
// key once with the screen size and once without.
void WritePlacement(IniFile& ini, const WindowPlacement& placement, const ScreenInfo& screen);

struct RestoredPlacement {
    std::optional<Rect> Normal;
    WindowState State = WindowState::Normal;
};

// The placement to restore. Normal is empty when the file gives no usable rectangle for
// this screen (none stored, another pixel density, or right not beyond left); then the
// window keeps its own. Missing or bad numbers count as the current rectangle's.
[[nodiscard]] RestoredPlacement ReadPlacement(const IniFile& ini, const ScreenInfo& screen, const Rect& current);

}  // namespace zarvell
