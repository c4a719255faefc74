#!/usr/bin/env bash
# Draws packaging/screenshots/zarvell-divider.png, the screenshot the AppStream metadata
# shows: the main window after a Divider Calculate, on Qt's offscreen platform (no
# display needed). Run it again when the window's look changes, and commit the image.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZARVELL_BUILD_GUI=ON >/dev/null
cmake --build build -j"$(nproc)" --target zarvell_screenshot
QT_QPA_PLATFORM=offscreen build/packaging/zarvell_screenshot packaging/screenshots/zarvell-divider.png
echo "Wrote packaging/screenshots/zarvell-divider.png"
