#!/usr/bin/env bash
# The manual page renders without a single groff warning. Skipped (77) without groff.
set -u
if ! command -v groff >/dev/null; then
  echo "groff is not installed: skipped"
  exit 77
fi
warnings=$(groff -man -Tutf8 -ww -z "$1" 2>&1)
printf '%s' "$warnings"
[ -z "$warnings" ]
