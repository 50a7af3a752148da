#!/usr/bin/env bash
# cmake --install into a user's prefix, by a user who may not write udev's folder, installs
# everything else, leaves the rule beside the program's data and says how to put it in place.
# Run as root, the install runs as nobody, who may read the checkout wherever it lies (a clone
# in /root, mode 700, as its owner would) but writes only what any user may. The capability
# to read counts for access(2) too (no_setuid_fixup), which cmake asks before it reads a file.
#   install_without_root.sh BUILD_DIR
set -uo pipefail
build=$1
work=$(mktemp -d)
manifest=$build/install_manifest.txt
saved_manifest=$work/install_manifest.txt
# As root, the build folder's manifest is lent to nobody and given back as it was.
restore_manifest() {
  if [ -e "$saved_manifest" ]; then cp -p "$saved_manifest" "$manifest"; else rm -f "$manifest"; fi
}
trap '[ "$(id -u)" -ne 0 ] || restore_manifest; rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
prefix=$work/home/.local
mkdir -p "$work/home"
as_user=()
if [ "$(id -u)" -eq 0 ]; then
  [ ! -e "$manifest" ] || cp -p "$manifest" "$saved_manifest"
  chown nobody "$work" "$work/home"
  # The install writes its manifest into the build folder, which is root's.
  touch "$manifest" && chown nobody "$manifest"
  as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups --securebits=+no_setuid_fixup
    --inh-caps=+dac_read_search --ambient-caps=+dac_read_search)
fi
output=$("${as_user[@]}" env HOME="$work/home" cmake --install "$build" --prefix "$prefix" 2>&1)
status=$?
[ "$status" -eq 0 ] || fail "cmake --install: exit status $status: $output"
[[ $output != *"Permission denied"* ]] || fail "$output"
for path in bin/trq61-programmer bin/trq61ctl bin/trq61-sim share/man/man1/trq61ctl.1.gz \
  share/applications/trq61-programmer.desktop share/bash-completion/completions/trq61ctl \
  share/zsh/vendor-completions/_trq61ctl \
  share/trq61-programmer/70-trq61.rules; do
  [ -e "$prefix/$path" ] || fail "not installed: $prefix/$path"
done
rule="install -m 644 $prefix/share/trq61-programmer/70-trq61.rules /etc/udev/rules.d/"
# Where there is no sudo, as on a fresh Debian, the advice is root's su.
if command -v sudo >/dev/null; then
  advice="sudo $rule && sudo udevadm control --reload && sudo udevadm trigger"
else
  advice="su -c '$rule && udevadm control --reload && udevadm trigger'"
fi
[[ $output == *"$advice"* ]] || fail "no advice to install the rule as root: $output"
# No zsh searches the prefix's completions: the install says how to make it.
fpath_line="fpath=($prefix/share/zsh/vendor-completions \$fpath)"
! command -v zsh >/dev/null || [[ $output == *"$fpath_line"* ]] ||
  fail "no word of zsh's fpath: $output"
