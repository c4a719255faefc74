#pragma once

#include <optional>

#include "settings/ini_file.h"

namespace zarvell {

struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    bool operator==(const TRect&) const = default;
};

enum class TWindowState { Normal, Minimized, Maximized };

// The screen the window is on when settings are restored or saved.
struct TScreenInfo {
    int Width = 0;
    int Height = 0;
    int PixelsPerInch = 96;
};

struct TWindowPlacement {
    TRect Normal;  // the restored (not maximized) frame, in screen pixels
    TWindowState State = TWindowState::Normal;
};

// Writes FormVersion, then Flags, ShowCmd, PixelsPerInch and the positions, each position
// key once with the screen size and once without.
void WritePlacement(TIniFile& ini, const TWindowPlacement& placement, const TScreenInfo& screen);

struct TRestoredPlacement {
    std::optional<TRect> Normal;
    TWindowState State = TWindowState::Normal;
};

// The placement to restore. Normal is empty when the file gives no usable rectangle for
// this screen (none stored, another pixel density, or right not beyond left); then the
// window keeps its own. Missing or bad numbers count as the current rectangle's.
[[nodiscard]] TRestoredPlacement ReadPlacement(const TIniFile& ini, const TScreenInfo& screen, const TRect& current);

}  // namespace zarvell
