#!/usr/bin/env bash
# Builds Zarvell and runs every test.
#   scripts/test.sh         the full build, the WebAssembly module (build-web/), and every ctest
#                           test, the module's under node included
#   scripts/test.sh --all   then the deep checks CI runs too: the core, zarvell-cli and their
#                           tests under AddressSanitizer and UndefinedBehaviorSanitizer, and
#                           the fuzz targets (scripts/fuzz.sh), and the naming check
#                           (scripts/check-names.sh)
set -euo pipefail
cd "$(dirname "$0")/.."

case "${1:-}" in
  "") deep=false ;;
  --all) deep=true ;;
  *) echo "usage: scripts/test.sh [--all]" >&2; exit 2 ;;
esac
jobs=$(nproc)

if $deep; then scripts/install-deps.sh test web fuzz names; else scripts/install-deps.sh test web; fi
# The WebAssembly module first: the native build's ctest runs its tests (label web) under node.
cmake --preset web
cmake --build --preset web -j"$jobs"
cmake --preset default
cmake --build --preset default -j"$jobs"
ctest --preset default -j"$jobs"
$deep || exit 0

scripts/check-names.sh build

cmake --preset sanitize
cmake --build --preset sanitize -j"$jobs"
ctest --preset sanitize -j"$jobs"
scripts/fuzz.sh
