#!/usr/bin/env bash
# cpack builds the Debian package and its -dbgsym; lintian finds nothing to mend in either; the
# package holds what an installed programmer needs, its binaries stripped and their symbols in
# the -dbgsym, and the documents compressed in their folders.
#   debian_package.sh BUILD_DIR VERSION DOCUMENT...
set -euo pipefail
build=$1
version=$2
shift 2
documents=()
for document in "$@"; do documents+=("/usr/share/doc/trq61-programmer/$document.gz"); done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

(cd "$build" && cpack -G DEB -B "$work" >"$work/cpack.log") || { cat "$work/cpack.log"; fail "cpack"; }
arch=$(dpkg --print-architecture)
deb=$work/trq61-programmer_${version}_$arch.deb
ddeb=$work/trq61-programmer-dbgsym_${version}_$arch.ddeb
[ -f "$deb" ] && [ -f "$ddeb" ] || fail "no package: $(ls "$work")"

# An error or a warning fails; what lintian tells of the rest is shown.
report=$(lintian --fail-on error,warning --pedantic "$deb" "$ddeb" 2>&1) || {
  echo "$report"
  fail "lintian"
}
echo "$report"

contents=$(dpkg-deb --contents "$deb" | awk '{print $6}' | sed 's|^\./|/|')
for path in /usr/bin/trq61-programmer /usr/bin/trq61ctl /usr/bin/trq61-sim \
  /usr/share/man/man1/trq61-programmer.1.gz /usr/share/man/man1/trq61ctl.1.gz \
  /usr/share/man/man1/trq61-sim.1.gz /usr/share/applications/trq61-programmer.desktop \
  /usr/share/icons/hicolor/scalable/apps/trq61-programmer.svg \
  /usr/share/metainfo/org.example.trq61_programmer.metainfo.xml \
  /usr/share/bash-completion/completions/trq61ctl /usr/share/zsh/vendor-completions/_trq61ctl \
  /usr/share/doc/trq61-programmer/copyright /usr/share/doc/trq61-programmer/changelog.gz \
  "${documents[@]}" \
  /usr/lib/udev/rules.d/70-trq61.rules; do
  grep -qxF "$path" <<<"$contents" || fail "the package lacks $path"
done
# logind's uaccess acts on the tag in 73-seat-late.rules, so the rule must come before it.
rule=$(grep -o '/usr/lib/udev/rules.d/.*' <<<"$contents")
[[ $(basename "$rule") < 73-seat-late.rules ]] || fail "$rule sorts after 73-seat-late.rules"

depends=$(dpkg-deb --field "$deb" Depends)
for package in libqt6widgets6 libqt6serialport6 libqt6core6 qt6-qpa-plugins; do
  [[ $depends == *"$package"* ]] || fail "Depends lacks $package: $depends"
done
grep -qxF 'License: Expat' <(dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/trq61-programmer/copyright) ||
  fail "the copyright file names no licence"
[ "$(dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/trq61-programmer/changelog.gz | gzip -d | head -n 1)" = \
  "trq61-programmer ($version) unstable; urgency=medium" ] || fail "the changelog's entry is not $version"

dpkg-deb --extract "$deb" "$work/root"
dpkg-deb --extract "$ddeb" "$work/root"
for program in trq61-programmer trq61ctl trq61-sim; do
  binary=$work/root/usr/bin/$program
  [[ $(file -b "$binary") == *", stripped"* ]] || fail "$program is not stripped"
  id=$(readelf -n "$binary" | sed -n 's/.*Build ID: //p')
  symbols=$work/root/usr/lib/debug/.build-id/${id:0:2}/${id:2}.debug
  [ -f "$symbols" ] || fail "the -dbgsym lacks the symbols of $program"
  readelf -S "$symbols" | grep -q '\.debug_info' || fail "$symbols holds no debugging information"
done
(cd "$work/root" && dpkg-deb --ctrl-tarfile "$ddeb" | tar -xO ./md5sums | md5sum --check --quiet) ||
  fail "the md5sums of the -dbgsym do not match its files"
