#pragma once

#include <QIcon>
#include <QImage>

namespace zarvell {

// The id the desktop knows the program by: its .desktop file, icon and metainfo.
inline constexpr char DesktopId[] = "io.github.zarvell.Zarvell";

// The program's icon, drawn at the usual icon sizes: a banded resistor on a blue tile.
[[nodiscard]] QIcon AppIcon();

// The icon drawn at one size; no application object is needed.
[[nodiscard]] QImage AppIconImage(int side);

}  // namespace zarvell
