#!/usr/bin/env bash
# The checked-in manual pages are what the generator makes of the programs' present --help.
#   manual_pages.sh GENERATOR PROGRAM...
set -euo pipefail
generator=$1
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$generator" "$work" "$@"
pages=$(dirname "$generator")
stale=0
for program in "$@"; do
  name=$(basename "$program")
  if ! diff -u "$pages/$name.1" "$work/$name.1"; then stale=1; fi
done
if [ "$stale" -ne 0 ]; then
  echo "FAIL: the manual pages differ from the help texts: run scripts/manpages" >&2
  exit 1
fi
# man reads each page without a warning.
for program in "$@"; do
  name=$(basename "$program")
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$pages/$name.1" 2>&1 >/dev/null)
  if [ -n "$warnings" ]; then
    echo "FAIL: $name.1: $warnings" >&2
    exit 1
  fi
done
