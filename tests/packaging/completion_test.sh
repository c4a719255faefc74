#!/usr/bin/env bash
# zarvell-cli's bash completion: what it offers at each point of a command line, and that
# zarvell-cli takes every device and arrangement it offers, quoted as it is inserted.
# Arguments: the generated completion script and the zarvell-cli to check against.
set -uo pipefail
completion=$1
cli=$2
# shellcheck source=/dev/null
source "$completion"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

# The offers for a command line whose last word is the one being completed, sorted, one
# a line. "=" stands alone, as bash splits "--option=value".
offers()
{
  COMP_WORDS=(zarvell-cli "$@")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMPREPLY=()
  _zarvell_cli
  ((${#COMPREPLY[@]} == 0)) || printf '%s\n' "${COMPREPLY[@]}" | LC_ALL=C sort
}

# expect NAME "EXPECTED|OFFERS" WORD...
expect()
{
  local name=$1 expected
  expected=$(tr '|' '\n' <<<"$2" | sed '/^$/d' | LC_ALL=C sort)
  shift 2
  local actual
  actual=$(offers "$@")
  if [ "$actual" != "$expected" ]; then
    echo "FAIL $name: for '$*' expected [${expected//$'\n'/|}], got [${actual//$'\n'/|}]"
    failures=$((failures + 1))
  fi
}

touch "$scratch/stock.reslist"
expect "commands and general options" "divider|value|psu|gain|considered|builtin-list|series|import-stock|describe|--help|-h|--version" ""
expect "a command by its first letters" "psu" "p"
expect "options of considered" "--list|--settings|--help" "considered" "--"
expect "builtin-list takes no option but --help" "--help" "builtin-list" ""
expect "describe takes no option but --help" "--help" "describe" ""
expect "value arrangements" "2RP|2RS|3RP" "value" "--arrangement" ""
expect "divider arrangements by prefix" "3RS2S|3RSP" "divider" "--arrangement" "3RS"
expect "psu arrangements after =" "2R|3RSP|3RPS|3R2SS|3RS2S" "psu" "--arrangement" "=" ""
expect "psu arrangements right at =" "2R|3RSP|3RPS|3R2SS|3RS2S" "psu" "--arrangement" "="
expect "search paths" "literal|fast" "divider" "--search" ""
expect "nothing while a number is typed" "" "divider" "--ratio" ""
expect "a flag takes no value" "--show-ponderings" "psu" "--show-ponderings" "--sh"
expect "devices by name" 'TL1431C\(+25C\)|TL1431M\(-40C\ ..\ +125C\)' "psu" "--device" "TL"
expect "devices with a blank typed" 'Generic\ 2.5V' "psu" "--device" 'Generic\ 2'
expect "list files" "$scratch/stock.reslist" "divider" "--list" "$scratch/st"
expect "an unknown command" "" "ratio" "--"
expect "series names and options" "E3|E6|E12|E24|E48|E96|E192|--from|--to|--tol|--help" "series" ""
expect "series names by prefix" "E12|E192" "series" "E1"
expect "series options" "--from|--to|--tol|--help" "series" "E96" "--"
expect "nothing while a series end is typed" "" "series" "E96" "--from" ""
touch "$scratch/stock.csv"
expect "inventory files" "$scratch/stock.csv|$scratch/stock.reslist" "import-stock" "$scratch/st"
expect "import-stock options" "--value-col|--tol-col|--group-col|--qty-col|--min-qty|--help" "import-stock" "$scratch/stock.csv" "--"
expect "nothing while a column name is typed" "" "import-stock" "--group-col" ""

# Whatever is offered, inserted as offered, is taken by zarvell-cli: never a usage error
# (status 2). A device whose figures the default inputs cannot meet stops the search with
# an Error line (status 1), which is the search's answer, not a refusal of the words.
takes()
{
  local words=$1 status=0
  eval "\"\$cli\" $words --list \"\$scratch/stock.reslist\"" >/dev/null 2>"$scratch/err" || status=$?
  if [ "$status" -ne 0 ] && [ "$status" -ne 1 ]; then
    echo "FAIL zarvell-cli refuses the offered $words: $(cat "$scratch/err")"
    failures=$((failures + 1))
  fi
}
devices=0
while IFS= read -r device; do
  takes "psu --device $device"
  devices=$((devices + 1))
done < <(offers psu --device "")
if [ "$devices" -ne "${#_zarvell_cli_devices[@]}" ] || [ "$devices" -lt 8 ]; then
  echo "FAIL expected every known device once, got $devices offers"
  failures=$((failures + 1))
fi
for command in divider psu value; do
  while IFS= read -r arrangement; do
    takes "$command --arrangement $arrangement"
  done < <(offers "$command" --arrangement "")
done

while IFS= read -r series; do
  if ! "$cli" series "$series" --from 1k --to 10k >/dev/null 2>"$scratch/err"; then
    echo "FAIL zarvell-cli refuses the offered series $series: $(cat "$scratch/err")"
    failures=$((failures + 1))
  fi
done < <(offers series "E")

[ "$failures" -eq 0 ] && echo "all completion cases pass"
exit $((failures > 0))
