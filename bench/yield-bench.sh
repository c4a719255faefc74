#!/usr/bin/env bash
# The yield's cost, end to end through zarvell-cli, best of three each:
# - the built-in list's 3R searches (as zarvell_bench's builtin cases) with the worst case
#   only, against the same searches with --accept-yield 99.73 (normal parts), which also
#   list the combinations enough of whose builds pass: times, results and their ratio;
# - the all-ranges 3R S P search at 5 % (13.3 million results) keeping the best 1,000 as
#   CSV, without and with --yield, whose yields are worked out for the records kept;
# then zarvell_yield_bench, the yield of the best 1,000 results when every one of them is
# sampled, in process.
# Usage: bench/yield-bench.sh [build directory, default build]
set -euo pipefail
build=${1:-build}
cli=$build/src/cli/zarvell-cli
if [ ! -x "$cli" ]; then
  echo "yield-bench.sh: build $cli first" >&2
  exit 1
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

now_us() { echo "${EPOCHREALTIME/./}"; }

# Best of three runs of zarvell-cli with the arguments given, output to $work/out; sets ms.
best_of_three() {
  ms=999999
  for _ in 1 2 3; do
    local start
    start=$(now_us)
    "$cli" "$@" > "$work/out" 2> /dev/null
    local took=$(( ($(now_us) - start) / 1000 ))
    if [ "$took" -lt "$ms" ]; then ms=$took; fi
  done
}

printf '%-34s %10s %9s %10s %9s %7s\n' "built-in list, 3R" "worst ms" "results" "accept ms" "results" "ratio"
for search in "divider --arrangement 3RSP" "divider --arrangement 3RPS" "divider --arrangement 3R2SS" \
              "divider --arrangement 3RS2S" "psu --arrangement 3RSP" "psu --arrangement 3RPS" \
              "psu --arrangement 3R2SS" "psu --arrangement 3RS2S" "value --arrangement 3RP --value 4321 --tol 1"; do
  read -ra args <<< "$search"
  best_of_three "${args[@]}"
  worst_ms=$ms worst_n=$(grep -c . "$work/out" || true)
  best_of_three "${args[@]}" --accept-yield 99.73
  accept_ms=$ms accept_n=$(grep -c . "$work/out" || true)
  printf '%-34s %10d %9d %10d %9d %7s\n' "$search" "$worst_ms" "$((worst_n - 1))" "$accept_ms" "$((accept_n - 1))" \
    "$(awk -v a="$accept_ms" -v w="$worst_ms" 'BEGIN { printf "%.1fx", a / (w > 0 ? w : 1) }')"
done

"$cli" builtin-list | sed 's/^;begin/begin/' > "$work/all.reslist"
big=(divider --list "$work/all.reslist" --arrangement 3RSP --tol 5 --best 1000 --format csv)
best_of_three "${big[@]}"
plain_ms=$ms
best_of_three "${big[@]}" --yield
echo
echo "all ranges, 3R S P at 5 %, best 1,000 as CSV: ${plain_ms} ms, with --yield ${ms} ms"

if [ -x "$build/bench/zarvell_yield_bench" ]; then
  echo
  "$build/bench/zarvell_yield_bench"
fi
