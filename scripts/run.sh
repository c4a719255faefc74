#!/usr/bin/env bash
# Builds Zarvell and opens its window.
#   scripts/run.sh --web   builds the browser page instead and serves it on
#                          http://127.0.0.1:8000/ (Ctrl+C stops the server)
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "${1:-}" = "--web" ]; then
  scripts/install-deps.sh web
  cmake --preset web >/dev/null
  cmake --build --preset web -j"$(nproc)"
  echo "Zarvell's page is served on http://127.0.0.1:8000/ (Ctrl+C stops it)"
  exec python3 -m http.server 8000 --bind 127.0.0.1 --directory build-web/site
fi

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
