#!/usr/bin/env bash
# Times zarvell-cli import-stock on generated inventories of 50,000 rows (the target is
# under a second each), best of five, with peak memory: one with Value, Tolerance, Package
# and Qty columns, semicolons and comma decimals; one in an assembler's shape, the value
# and tolerance inside a quoted Description, with a Category column and one row in ten
# another kind of part. Each list written is read back by zarvell-cli considered.
# Usage: bench/stock-bench.sh [build directory, default build] [rows, default 50000]
set -euo pipefail
build=${1:-build}
rows=${2:-50000}
cli=$build/src/cli/zarvell-cli
if [ ! -x "$cli" ]; then
  echo "stock-bench.sh: build $cli first" >&2
  exit 1
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

now_us() { echo "${EPOCHREALTIME/./}"; }

# The E24 values from 10 ohm to 9.1 Mohm in the shorthand inventories write, one row each
# in turn.
awk -v rows="$rows" 'BEGIN {
  split("10 11 12 13 15 16 18 20 22 24 27 30 33 36 39 43 47 51 56 62 68 75 82 91", e24, " ")
  split("R k M", letter, " ")
  print "Value;Tolerance;Package;Qty;Note"
  for (i = 0; i < rows; i++) {
    d = e24[i % 24 + 1]; decade = int(i / 24) % 6
    value = decade % 3 == 0 ? d letter[int(decade / 3) + 1] : (decade % 3 == 1 ? substr(d, 1, 1) "," substr(d, 2) " " letter[int(decade / 3) + 2] "Ω" : d "0 " (decade < 3 ? "Ω" : "kOhm"))
    printf "%s;%s %%;%s;%d;\"bin %d; reel\"\n", value, (i % 2 ? "1" : "0,5"), (i % 3 ? "0603" : "0805"), i % 500, i
  }
}' > "$work/drawer.csv"
awk -v rows="$rows" 'BEGIN {
  split("10 11 12 13 15 16 18 20 22 24 27 30 33 36 39 43 47 51 56 62 68 75 82 91", e24, " ")
  split("Ω kΩ MΩ", unit, " ")
  print "LCSC Part,First Category,Package,Description,Price,Stock"
  for (i = 0; i < rows; i++) {
    d = e24[i % 24 + 1]; u = unit[int(i / 24) % 3 + 1]
    if (i % 10 == 9)
      printf "C%d,Capacitors,0603,\"50V %dnF X7R ±10%% 0603 Multilayer Ceramic Capacitors\",\"1-199:0.0017,200-:0.0012\",%d\n", i, d, i
    else
      printf "C%d,Resistors,0603,\"100mW Thick Film Resistors 75V ±1%% ±100ppm/℃ %s%s 0603 Chip Resistor\",\"1-199:0.0011,200-:0.0007\",%d\n", i, d, u, i
  }
}' > "$work/assembler.csv"

printf '%-12s %8s %10s %9s  %s\n' inventory rows 'best ms' 'peak KiB' summary
for shape in drawer assembler; do
  best_ms=999999 peak_kb=0
  for _ in 1 2 3 4 5; do
    start=$(now_us)
    /usr/bin/time -f %M -o "$work/mem" "$cli" import-stock "$work/$shape.csv" --group-col Package \
      > "$work/$shape.reslist" 2> "$work/$shape.err"
    ms=$(( ($(now_us) - start) / 1000 ))
    kb=$(tail -n 1 "$work/mem")
    if [ "$ms" -lt "$best_ms" ]; then best_ms=$ms; fi
    if [ "$kb" -gt "$peak_kb" ]; then peak_kb=$kb; fi
  done
  "$cli" considered --list "$work/$shape.reslist" > /dev/null
  printf '%-12s %8d %10d %9d  %s\n' "$shape" "$rows" "$best_ms" "$peak_kb" "$(tail -n 1 "$work/$shape.err")"
done
