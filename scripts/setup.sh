# Sourced by the other scripts: installs what a fresh Debian 12 lacks, then configures and
# builds into $TRQ61_BUILD_DIR (default: build/).
set -euo pipefail

TRQ61_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
TRQ61_BUILD_DIR=${TRQ61_BUILD_DIR:-$TRQ61_ROOT/build}
TRQ61_BUILD_TYPE=${TRQ61_BUILD_TYPE:-RelWithDebInfo}

# What building and running the three programs needs (scripts/run).
trq61_run_packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-serialport-dev
  # The translations: lupdate and lrelease, and Qt's own texts in Slovak and Czech.
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  # The fonts the window's layout is drawn for.
  fonts-dejavu-core fonts-liberation
)
# Everything: the tests, the manual pages and the package too (scripts/test).
trq61_packages=(
  "${trq61_run_packages[@]}"
  libgtest-dev libgmock-dev
  python3
  # Manual pages, completions, the package and its checks.
  help2man man-db bash-completion zsh appstream
  dpkg-dev file binutils lintian
  # The window's own tests under an X server with a window manager, in the fonts its layout
  # is drawn for; the completions' tests type into a real shell on a terminal.
  xvfb xauth openbox xdotool x11-utils tmux
  # What a screen reader reads of the window, over AT-SPI on a D-Bus session of the test's own.
  at-spi2-core python3-pyatspi gir1.2-atspi-2.0 python3-gi dbus-daemon dbus-x11
  # The configuration report's tests: its PDF read back as text and drawn as a picture, its
  # XHTML checked against the W3C's document type.
  poppler-utils libxml2-utils w3c-sgml-lib
  # The configuration reader compared with the Windows profile API: Wine, and mingw for the
  # Windows console program that asks it.
  wine64 gcc-mingw-w64-x86-64
)
# The Windows programs (scripts/windows): a Windows Qt built from Debian's source with the
# mingw-w64 compiler, the setup program and the portable archive, and Wine with an X server
# to test them.
trq61_windows_packages=(
  cmake ninja-build dpkg-dev python3 qt6-base-dev qt6-base-dev-tools qt6-tools-dev
  qt6-l10n-tools qt6-translations-l10n g++-mingw-w64-x86-64-posix nsis wine64 xvfb xauth
)
# The programs the build makes; scripts/run builds only these.
trq61_programs=(trq61-programmer trq61ctl trq61-sim)
# scripts/fuzz builds with clang and links libFuzzer and the sanitizers' runtimes, those of
# the default clang (14 on Debian 12, 19 on Debian 13).
trq61_fuzz_packages=(clang libclang-rt-dev)

# Installs the packages given (default: the build's) that are not installed yet.
trq61_install() {
  local wanted=("$@")
  ((${#wanted[@]})) || wanted=("${trq61_packages[@]}")
  local missing=()
  for package in "${wanted[@]}"; do
    [[ " ${missing[*]} " == *" $package "* ]] && continue
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
      missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages: ${missing[*]}" >&2
    trq61_install_advice "${missing[@]}" >&2
    exit 1
  fi
  echo "Installing ${missing[*]}" >&2
  export DEBIAN_FRONTEND=noninteractive
  if [ -z "${TRQ61_APT_UPDATED:-}" ]; then
    apt-get update -q
    export TRQ61_APT_UPDATED=1
  fi
  apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# How a user who is not root installs them: a fresh Debian has no sudo, only root's su.
trq61_install_advice() {
  if command -v sudo >/dev/null; then
    echo "Install them with: sudo apt-get install $*"
  else
    echo "Install them as root: su -c 'apt-get install $*'"
  fi
}

# Configure options of the calling script, before TRQ61_CMAKE_ARGS.
trq61_configure=()

# Configures and builds the targets given (default: all).
trq61_build() {
  local jobs
  jobs=${TRQ61_JOBS:-$(nproc)}
  # shellcheck disable=SC2086 # TRQ61_CMAKE_ARGS holds words to split
  cmake -S "$TRQ61_ROOT" -B "$TRQ61_BUILD_DIR" -G Ninja \
    -DCMAKE_BUILD_TYPE="$TRQ61_BUILD_TYPE" "${trq61_configure[@]}" ${TRQ61_CMAKE_ARGS:-} >/dev/null
  local targets=()
  for target in "$@"; do targets+=(--target "$target"); done
  # Qt's tools from 6.8 on (lrelease, rcc) warn in four lines that they switch a locale whose
  # encoding is not UTF-8 (C, POSIX, one not generated) to UTF-8; they build in C.UTF-8 then.
  local locale=()
  [ "$(locale charmap 2>/dev/null)" = UTF-8 ] || locale=(env LC_ALL=C.UTF-8)
  "${locale[@]}" cmake --build "$TRQ61_BUILD_DIR" -j "$jobs" "${targets[@]}"
}
