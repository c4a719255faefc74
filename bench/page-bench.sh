#!/usr/bin/env bash
# The browser page's figures in headless Chromium (see bench/page_bench.py): load to the
# first result, the main thread's long tasks during the 13-million-combination search,
# Cancel to idle and the site's size. A benchmark, never a test.
# Usage: bench/page-bench.sh [web build directory, default build-web]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-web}
if [ ! -f "$build/site/index.html" ]; then
  echo "page-bench.sh: build the site first: cmake --preset web && cmake --build $build -t zarvell_site" >&2
  exit 1
fi
ZARVELL_SITE_DIR=$build/site PYTHONDONTWRITEBYTECODE=1 exec /usr/bin/python3 bench/page_bench.py
