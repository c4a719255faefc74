#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (AddressSanitizer and UndefinedBehaviorSanitizer
# on) and runs each for a bounded time. Fails on any crash, leak or sanitizer report.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${ZARVELL_FUZZ_SECONDS:-60}"

CXX=clang++-16 cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DZARVELL_BUILD_GUI=OFF -DZARVELL_BUILD_BENCH=OFF -DBUILD_TESTING=OFF -DZARVELL_BUILD_FUZZ=ON -DZARVELL_SANITIZE=address,undefined
cmake --build build-fuzz -j"$(nproc)"

for target in list_parser settings_restore cli_options search_paths; do
  found=$(mktemp -d)
  echo "Fuzzing $target for ${seconds}s"
  build-fuzz/fuzz/fuzz_$target -max_total_time="$seconds" -rss_limit_mb=2048 -max_len=65536 \
    -print_final_stats=1 "$found" "fuzz/seeds/$target" 2>&1 | tail -n 12
  rm -rf "$found"
done
