#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (AddressSanitizer and UndefinedBehaviorSanitizer
# on) and runs each from its seed corpus for ZARVELL_FUZZ_SECONDS seconds (60 by default).
# Fails on any crash, leak or sanitizer report.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${ZARVELL_FUZZ_SECONDS:-60}"

scripts/install-deps.sh fuzz
cmake --preset fuzz
cmake --build --preset fuzz -j"$(nproc)"

for target in list_parser settings_restore cli_options search_paths; do
  found=$(mktemp -d)
  echo "Fuzzing $target for ${seconds}s"
  build-fuzz/fuzz/fuzz_$target -max_total_time="$seconds" -rss_limit_mb=2048 -max_len=65536 \
    -print_final_stats=1 "$found" "fuzz/seeds/$target" 2>&1 | tail -n 12
  rm -rf "$found"
done
