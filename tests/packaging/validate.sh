#!/usr/bin/env bash
# Runs a metadata validator (its command line as arguments) and fails on any error or
# warning it reports, even where it would still exit 0. Skipped (77) where the validator
# is not installed.
set -u
if ! command -v "$1" >/dev/null; then
  echo "$1 is not installed: skipped"
  exit 77
fi
output=$("$@" 2>&1)
status=$?
printf '%s\n' "$output"
[ "$status" -eq 0 ] || exit 1
if grep -Eiq '^[EW]: |error|warning' <<<"$output"; then
  exit 1
fi
