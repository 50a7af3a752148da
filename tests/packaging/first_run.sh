#!/usr/bin/env bash
# The first run of a newcomer: the advice for missing packages works without sudo and names each
# package once; scripts/run installs only what running needs and, without a display, says where
# the window is, starts without Qt's warnings and ends cleanly on Ctrl-C.
#   first_run.sh SOURCE_DIR BUILD_DIR BUILD_TYPE
set -uo pipefail
source_dir=$1
export TRQ61_BUILD_DIR=$2 TRQ61_BUILD_TYPE=$3
work=$(mktemp -d)
trap '"${terminal[@]}" kill-server 2>/dev/null || true; rm -rf "$work"' EXIT
terminal=(true)
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# As root, the advice is what another user sees; that user may read the checkout wherever it
# lies, as its owner would.
as_user=()
[ "$(id -u)" -ne 0 ] ||
  as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups --securebits=+no_setuid_fixup
    --inh-caps=+dac_read_search --ambient-caps=+dac_read_search)
missing=trq61-no-such-package
advice=$("${as_user[@]}" bash -c 'source "$1/scripts/setup.sh"; trq61_install "$2" cmake "$2"' \
  sh "$source_dir" "$missing" 2>&1)
[ "$advice" != "${advice/Missing packages: $missing$'\n'/}" ] ||
  fail "the missing package is not named once: $advice"
if command -v sudo >/dev/null; then
  [[ $advice == *"sudo apt-get install $missing"* ]] || fail "no advice: $advice"
else
  [[ $advice == *"as root: su -c 'apt-get install $missing'"* ]] || fail "no advice without sudo: $advice"
fi

# Running needs neither the tests' nor the package's tools.
run_packages=$(bash -c 'source "$1/scripts/setup.sh"; echo "${trq61_run_packages[*]}"' sh "$source_dir")
for package in libgtest-dev lintian openbox xdotool help2man; do
  [[ " $run_packages " != *" $package "* ]] || fail "scripts/run installs $package"
done

# Without a runtime folder the programmer starts without Qt's warning of it.
started=$(env -u XDG_RUNTIME_DIR QT_QPA_PLATFORM=offscreen TRQ61_PORT=/nonexistent \
  timeout 3 "$TRQ61_BUILD_DIR/app/trq61-programmer" 2>&1)
[[ $started != *XDG_RUNTIME_DIR* ]] || fail "the programmer warns: $started"

# Without a display and without a runtime folder, as root over su or in a container, in the C
# locale of a fresh system; on a terminal of its own, where Ctrl-C reaches it as it reaches a
# user's.
terminal=(tmux -L "trq61-first-run-$$")
"${terminal[@]}" new-session -d -x 200 -y 50 \
  "env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u TRQ61_PORT -u LANG LC_ALL=C \
     '$source_dir/scripts/run' >'$work/run.log' 2>&1; echo \$? >'$work/status'"
for _ in $(seq 600); do
  grep -q "Ctrl-C ends it" "$work/run.log" 2>/dev/null && break
  [ ! -e "$work/status" ] || fail "scripts/run ended at once: $(cat "$work/run.log")"
  sleep 0.1
done
display=$(grep -o 'display :[0-9]*' "$work/run.log" | head -n 1)
[ -n "$display" ] || fail "no word of where the window is: $(cat "$work/run.log")"
# The window has come up and runs for a while.
sleep 2
[ ! -e "$work/status" ] || fail "the programmer ended by itself: $(cat "$work/run.log")"
"${terminal[@]}" send-keys C-c
for _ in $(seq 100); do [ -s "$work/status" ] && break; sleep 0.1; done
[ -s "$work/status" ] || fail "scripts/run does not end on Ctrl-C: $(cat "$work/run.log")"
status=$(cat "$work/status")
[ "$status" -eq 130 ] || fail "scripts/run ended with $status, not 130: $(cat "$work/run.log")"
for unwanted in "X11 connection" "XDG_RUNTIME_DIR" "Terminated" "Detected locale"; do
  ! grep -q "$unwanted" "$work/run.log" || fail "$unwanted: $(cat "$work/run.log")"
done
[ ! -e "/tmp/.X${display#display :}-lock" ] || fail "the X server of $display is still running"
