#!/usr/bin/env bash
# Times the searches of zarvell_bench's cases end to end through zarvell-cli: the literal
# search once (its output checksummed on the way), the fast search best of ten (output
# to /dev/null), with the result lines (both searches must print the same bytes) and the
# peak memory of each; then runs zarvell_bench for the fast searches in process and
# against formatting and writing their lines alone.
# Then, for searches that find millions of combinations, the plain search writing its text
# to a file against the same search ranked, keeping the best 100,000 as CSV: best of
# three each, with peak memory; and the ranked search counting new values against a board
# of a dozen values and ranking the fewest new values first (--sort reuse), against the
# ranked one.
# The literal searches over the seven ranges take up to a minute each: a full run takes
# three to five minutes on two cores. ZARVELL_BENCH_RANKED_ONLY=1 runs the ranked cases alone.
# Usage: bench/run-benchmarks.sh [build directory, default build] [zarvell_bench options]
# ZARVELL_BENCH_CASES, an awk pattern, picks the cases by name (for instance "jumper"
# with --benchmark_filter=jumper for the lists with a 0 ohm jumper).
set -euo pipefail
build=${1:-build}
shift || true
cli=$build/src/cli/zarvell-cli
bench=$build/bench/zarvell_bench
if [ ! -x "$bench" ] || [ ! -x "$cli" ]; then
  echo "run-benchmarks.sh: build $cli and $bench first (zarvell_bench needs libbenchmark-dev)" >&2
  exit 1
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

now_us() { echo "${EPOCHREALTIME/./}"; }

# Runs zarvell-cli with the arguments given, output to stdout; sets run_ms and run_kb
# (peak resident memory, when /usr/bin/time is there to measure it).
run_cli() {
  local start
  start=$(now_us)
  if [ -x /usr/bin/time ]; then
    /usr/bin/time -f %M -o "$work/mem" "$cli" "$@"
    run_kb=$(tail -n 1 "$work/mem")
  else
    "$cli" "$@"
    run_kb=0
  fi
  run_ms=$(( ($(now_us) - start) / 1000 ))
}

# Five fast runs of the case in args; keeps the shortest time and the largest memory.
time_fast() {
  for _ in 1 2 3 4 5; do
    run_cli "${args[@]}" --search fast < /dev/null > /dev/null
    if [ "$run_ms" -lt "$fast_ms" ]; then fast_ms=$run_ms; fi
    if [ "$run_kb" -gt "$fast_kb" ]; then fast_kb=$run_kb; fi
  done
}

# Best of three of the case in args, with the extra arguments given, output to the file
# given; sets best_ms and best_kb (the largest peak memory of the three).
time_to_file() {
  local file=$1
  shift
  best_ms=999999 best_kb=0
  for _ in 1 2 3; do
    run_cli "${args[@]}" "$@" < /dev/null > "$file"
    if [ "$run_ms" -lt "$best_ms" ]; then best_ms=$run_ms; fi
    if [ "$run_kb" -gt "$best_kb" ]; then best_kb=$run_kb; fi
  done
}

# A board of values most lists hold, for the reuse ranking.
board=1k,1k2,2k2,3k3,4k7,6k8,10k,15k,22k,33k,47k,100k

ranked_cases() {
  printf '%-28s %10s %10s %7s %10s %10s %11s %10s %9s %7s\n' case "plain ms" "ranked ms" ratio "plain MB" "ranked MB" \
    "text lines" "csv rows" "reuse ms" "/ranked"
  "$bench" --print-ranked-cases > "$work/ranked-cases"
  while IFS=$'\t' read -r -a fields; do
    name=${fields[0]}
    args=("${fields[@]:1}")
    time_to_file "$work/plain.txt"
    plain_ms=$best_ms plain_kb=$best_kb
    time_to_file "$work/ranked.csv" --best 100000 --format csv
    ranked_ms=$best_ms ranked_kb=$best_kb
    time_to_file "$work/reuse.csv" --best 100000 --format csv --board "$board" --sort reuse
    printf '%-28s %10d %10d %7s %10s %10s %11d %10d %9d %7s\n' "$name" "$plain_ms" "$ranked_ms" \
      "$(awk -v r="$ranked_ms" -v p="$plain_ms" 'BEGIN { printf "%.2fx", r / (p > 0 ? p : 1) }')" \
      "$(awk -v k="$plain_kb" 'BEGIN { printf "%.1f", k / 1024 }')" \
      "$(awk -v k="$ranked_kb" 'BEGIN { printf "%.1f", k / 1024 }')" \
      "$(($(wc -l < "$work/plain.txt") - 2))" "$(($(wc -l < "$work/ranked.csv") - 1))" "$best_ms" \
      "$(awk -v r="$best_ms" -v p="$ranked_ms" 'BEGIN { printf "%.2fx", r / (p > 0 ? p : 1) }')"
  done < "$work/ranked-cases"
}

if [ "${ZARVELL_BENCH_RANKED_ONLY:-0}" = 1 ]; then
  ranked_cases
  exit 0
fi

printf '%-28s %12s %9s %8s %9s %13s %13s %s\n' case "literal ms" "fast ms" ratio lines "literal MB" "fast MB" output
"$bench" --print-cases | awk -F '\t' -v pick="${ZARVELL_BENCH_CASES:-.}" '$1 ~ pick' > "$work/cases"
while IFS=$'\t' read -r -a fields; do
  name=${fields[0]}
  args=("${fields[@]:1}")
  fast_ms=999999 fast_kb=0
  # Half the fast runs before the literal one and half after, so that a burst of other
  # work on the machine does not spoil all of them.
  time_fast
  run_cli "${args[@]}" --search literal < /dev/null > >(cksum > "$work/literal.sum")
  literal_ms=$run_ms literal_kb=$run_kb
  wait $!
  time_fast
  "$cli" "${args[@]}" --search fast < /dev/null > "$work/out"
  lines=$(wc -l < "$work/out")
  same=identical
  [ "$(cksum < "$work/out")" = "$(cat "$work/literal.sum")" ] || same=DIFFERENT
  printf '%-28s %12d %9d %8s %9d %13s %13s %s\n' "$name" "$literal_ms" "$fast_ms" \
    "$(awk -v l="$literal_ms" -v f="$fast_ms" 'BEGIN { printf "%.0fx", l / (f > 0 ? f : 1) }')" "$lines" \
    "$(awk -v k="$literal_kb" 'BEGIN { printf "%.1f", k / 1024 }')" \
    "$(awk -v k="$fast_kb" 'BEGIN { printf "%.1f", k / 1024 }')" "$same"
done < "$work/cases"

echo
ranked_cases
echo
"$bench" "$@"
