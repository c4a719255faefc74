#!/usr/bin/env bash
# Builds Zarvell and runs every test: the full build, the sanitizer build and the fuzz targets.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZARVELL_BUILD_GUI=ON
cmake --build build -j"$(nproc)"
ctest --test-dir build --output-on-failure -j"$(nproc)"

# The core, zarvell-cli and their tests again under AddressSanitizer and
# UndefinedBehaviorSanitizer: any report fails the run.
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZARVELL_BUILD_GUI=OFF \
  -DZARVELL_BUILD_BENCH=OFF -DZARVELL_SANITIZE=address,undefined
cmake --build build-sanitize -j"$(nproc)"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-sanitize --output-on-failure -j"$(nproc)"

# Each fuzz target for a bounded time (ZARVELL_FUZZ_SECONDS, 60 by default).
scripts/fuzz.sh
