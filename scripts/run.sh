#!/usr/bin/env bash
# Builds Zarvell and opens its window.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "run.sh: the Zarvell window needs a graphical display, and neither DISPLAY nor WAYLAND_DISPLAY is set." >&2
  echo "Start it from a desktop session (or a virtual one: xvfb-run -a scripts/run.sh)," >&2
  echo "or use zarvell-cli, which needs no display (see README.md)." >&2
  exit 1
fi

scripts/install-deps.sh window
cmake --preset window >/dev/null
cmake --build --preset window -j"$(nproc)"
exec build/src/app/zarvell "$@"
