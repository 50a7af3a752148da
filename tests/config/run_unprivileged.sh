#!/bin/sh
# Cases that only an unprivileged user can check (root writes into a read-only folder) skip
# when the suite runs as root, as CI does; this runs them again as the user nobody.
# Usage: run_unprivileged.sh CASES PROGRAM FILTER, where CASES is how many FILTER selects.
set -eu
cases=$1
program=$2
filter=$3
if [ "$(id -u)" -ne 0 ]; then
  echo "Not root: these cases run in the suite itself."
  exit 77
fi
# nobody may not enter the build tree: a copy of the program (its libraries are static).
folder=$(mktemp -d /tmp/trq61-unprivileged.XXXXXX)
trap 'rm -rf "$folder"' EXIT
chmod 755 "$folder"
cp "$program" "$folder/"
status=0
output=$(cd "$folder" && setpriv --reuid=nobody --regid=nogroup --clear-groups \
  env -u XDG_RUNTIME_DIR HOME=/nonexistent TMPDIR=/tmp \
  "./$(basename "$program")" --gtest_filter="$filter" 2>&1) || status=$?
echo "$output"
[ "$status" -eq 0 ] || exit "$status"
# A filter that no longer selects its cases, or cases that skip, guard nothing.
if ! echo "$output" | grep -q "^\[  PASSED  \] $cases test"; then
  echo "Expected $cases cases to pass as nobody." >&2
  exit 1
fi
if echo "$output" | grep -q "^\[  SKIPPED \]"; then
  echo "A case skipped as nobody." >&2
  exit 1
fi
