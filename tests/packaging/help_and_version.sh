#!/usr/bin/env bash
# Each program answers --help and --version, with the project's version, and reaches for no
# display or device to do it: with no display at hand, the window system would abort.
#   help_and_version.sh VERSION PROGRAM...
set -uo pipefail
version=$1
shift
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
for program in "$@"; do
  name=$(basename "$program")
  for option in --version -V --help -h; do
    output=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb TRQ61_PORT=/nonexistent \
      timeout 10 "$program" "$option" 2>&1)
    status=$?
    [ "$status" -eq 0 ] || fail "$name $option: exit status $status: $output"
    case $option in
      --version | -V) [ "$output" = "$name $version" ] || fail "$name $option printed: $output" ;;
      *) [[ $output == "Usage: "*"$name"* ]] || fail "$name $option printed: $output" ;;
    esac
  done
done
# What Qt does not take is refused, before any window is shown.
output=$(QT_QPA_PLATFORM=offscreen timeout 10 "$1" --no-such-option 2>&1)
status=$?
[ "$status" -eq 2 ] && [[ $output == *"Unknown option 'no-such-option'"* ]] ||
  fail "$(basename "$1") --no-such-option: exit status $status: $output"
exit $((failures > 0))
