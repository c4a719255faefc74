#!/usr/bin/env bash
# The WebAssembly search under node against zarvell-cli's on one thread: the all-ranges
# 3R S P divider at a ratio of 0.5 within 5 % and the built-in list's three calculators,
# best of three each (see bench/web_search_bench.mjs). A benchmark, never a test.
# Usage: bench/web-bench.sh [native build directory, default build] [web build directory, default build-web]
set -euo pipefail
build=${1:-build}
web=${2:-build-web}
cli=$build/src/cli/zarvell-cli
module=$web/src/web/zarvell_web.mjs
if [ ! -x "$cli" ] || [ ! -f "$module" ]; then
  echo "web-bench.sh: build $cli (cmake --preset default) and $module (cmake --preset web) first" >&2
  exit 1
fi
exec node "$(dirname "$0")/web_search_bench.mjs" "$module" "$cli"
