#!/usr/bin/env bash
# Checks the names in the project's own sources against CONTRIBUTING.md's rule with
# clang-tidy (the rule is .clang-tidy's), over a configured build folder's
# compile_commands.json; fails on any finding. Part of scripts/test.sh --all.
#   scripts/check-names.sh [build folder, build/ by default]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
commands=$build/compile_commands.json
if [ ! -f "$commands" ]; then
  echo "check-names.sh: $commands is missing: configure $build first (cmake --preset default)" >&2
  exit 2
fi
tidy=$(command -v clang-tidy-16 || true)
if [ -z "$tidy" ]; then
  echo "check-names.sh: clang-tidy-16 is not installed (scripts/install-deps.sh names)" >&2
  exit 2
fi

# The sources the build compiles, less what moc and the resource compiler generate.
mapfile -t sources < <(sed -n 's/^ *"file": "\(.*\)",\{0,1\}$/\1/p' "$commands" |
  grep -E "^$PWD/(src|tests|bench|fuzz)/" | sort -u)
[ ${#sources[@]} -gt 0 ] || { echo "check-names.sh: no sources in $commands" >&2; exit 2; }

report=$(mktemp)
trap 'rm -f "$report"' EXIT
# xargs exits 123 when a clang-tidy reported findings (read below); anything else but 0
# means one was killed or could not run, and its files went unchecked.
status=0
printf '%s\0' "${sources[@]}" |
  xargs -0 -n 4 -P "$(nproc)" "$tidy" -p "$build" --quiet >"$report" 2>/dev/null || status=$?
if [ "$status" -ne 0 ] && [ "$status" -ne 123 ]; then
  echo "check-names.sh: clang-tidy did not finish (xargs status $status): files went unchecked" >&2
  exit 1
fi
# Every finding is an error (.clang-tidy's WarningsAsErrors), and so is a file clang-tidy
# cannot read: it would hide the names in it.
if grep -q " error: " "$report"; then
  grep " error: " "$report" | sort -u
  echo "check-names.sh: $(grep -c " error: " "$report") findings (above): see CONTRIBUTING.md's naming rule" >&2
  exit 1
fi
echo "check-names.sh: ${#sources[@]} files follow the naming rule"
