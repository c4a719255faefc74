#!/usr/bin/env bash
# The window against zarvell-cli on the largest ranked search of the benchmarks: every range
# of the built-in list switched on, 3R S P, ratio 0.5 within 5 %. zarvell_window_bench drives
# the real window offscreen (peak memory, Calculate to end, longest event-loop gap, Cancel
# to end); zarvell-cli keeps the best 100,000 as CSV, timed with its peak memory by
# /usr/bin/time. The two alternate, ZARVELL_WINDOW_BENCH_RUNS times each (2 by default);
# the shortest time of each is compared.
# With "memory", the window runs that search ZARVELL_WINDOW_BENCH_RUNS times instead (5 by
# default) and prints its resident memory after each run; the memory a session of searches
# keeps must stay within MEMORY_GROWTH_LIMIT times what the first search left (exit status 1
# if it does not).
# Usage: bench/window-bench.sh [build directory, default build] [memory]
set -euo pipefail
build=${1:-build}
mode=${2:-timing}
cli=$build/src/cli/zarvell-cli
window=$build/bench/zarvell_window_bench
if [ ! -x "$window" ] || [ ! -x "$cli" ]; then
  echo "window-bench.sh: build $cli and $window first (the window's benchmark needs the GUI build)" >&2
  exit 1
fi
if [ ! -x /usr/bin/time ]; then
  echo "window-bench.sh: /usr/bin/time is needed to measure zarvell-cli" >&2
  exit 1
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
list=$work/all-ranges.reslist
"$cli" builtin-list | sed 's/^;begin/begin/' > "$list"

if [ "$mode" = memory ]; then
  MEMORY_GROWTH_LIMIT=1.2
  runs=${ZARVELL_WINDOW_BENCH_RUNS:-5}
  "$window" --repeat "$runs" "$list" 0.5 5 rbDiv3RSP table | tee "$work/memory"
  growth=$(awk '/^after run .* \/ after run 1/ { print $NF }' "$work/memory")
  if awk -v g="$growth" -v l="$MEMORY_GROWTH_LIMIT" 'BEGIN { exit !(g <= l) }'; then
    echo "resident memory after run $runs is within ${MEMORY_GROWTH_LIMIT}x of that after run 1"
  else
    echo "resident memory after run $runs is ${growth}x that after run 1, above ${MEMORY_GROWTH_LIMIT}x" >&2
    exit 1
  fi
  exit 0
fi

runs=${ZARVELL_WINDOW_BENCH_RUNS:-2}

cli_best_s=999999 cli_kb=0 window_best_s=999999
for run in $(seq "$runs"); do
  /usr/bin/time -v -o "$work/time" "$cli" divider --list "$list" --arrangement 3RSP --ratio 0.5 --tol 5 \
    --best 100000 --format csv > "$work/best.csv"
  cli_s=$(awk -F ': ' '/Elapsed \(wall clock\)/ { n = split($2, t, ":"); s = 0; for (i = 1; i <= n; ++i) s = s * 60 + t[i]; print s }' "$work/time")
  kb=$(awk -F ': ' '/Maximum resident set size/ { print $2 }' "$work/time")
  echo "zarvell-cli run $run: ${cli_s} s, $(awk -v k="$kb" 'BEGIN { printf "%.1f", k / 1024 }') MB, $(($(wc -l < "$work/best.csv") - 1)) rows"
  cli_best_s=$(awk -v a="$cli_s" -v b="$cli_best_s" 'BEGIN { print (a < b ? a : b) }')
  if [ "$kb" -gt "$cli_kb" ]; then cli_kb=$kb; fi

  echo "window run $run:"
  "$window" "$list" 0.5 5 rbDiv3RSP table 1000 | tee "$work/window" | sed 's/^/  /'
  window_s=$(awk '/^search time/ { print $(NF - 1) }' "$work/window")
  window_best_s=$(awk -v a="$window_s" -v b="$window_best_s" 'BEGIN { print (a < b ? a : b) }')
done
echo
printf 'zarvell-cli --best 100000 --format csv: %.2f s, %.1f MB peak\n' "$cli_best_s" \
  "$(awk -v k="$cli_kb" 'BEGIN { print k / 1024 }')"
printf 'window, Calculate to end:               %.2f s (%.2fx the CLI)\n' "$window_best_s" \
  "$(awk -v w="$window_best_s" -v c="$cli_best_s" 'BEGIN { print w / (c > 0 ? c : 1) }')"
