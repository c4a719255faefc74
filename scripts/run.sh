#!/usr/bin/env bash
# Builds Zarvell and runs it.
set -euo pipefail
cd "$(dirname "$0")/.."

ZARVELL_BUILD_GUI=OFF scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target zarvell-cli
build/src/cli/zarvell-cli divider --ratio 0.25 --tol 1 --arrangement "3R S P" "$@"
