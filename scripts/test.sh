#!/usr/bin/env bash
# Builds Zarvell and runs every test.
#   scripts/test.sh         the full build and every ctest test (about 5 minutes on 2 cores)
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

if $deep; then scripts/install-deps.sh test fuzz names; else scripts/install-deps.sh test; fi
cmake --preset default
cmake --build --preset default -j"$jobs"
ctest --preset default -j"$jobs"
$deep || exit 0

scripts/check-names.sh build

cmake --preset sanitize
cmake --build --preset sanitize -j"$jobs"
ctest --preset sanitize -j"$jobs"
scripts/fuzz.sh
