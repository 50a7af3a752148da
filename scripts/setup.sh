# Sourced by the other scripts: installs what a fresh Debian 12 lacks, then configures and
# builds into $TRQ61_BUILD_DIR (default: build/).
set -euo pipefail

TRQ61_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
TRQ61_BUILD_DIR=${TRQ61_BUILD_DIR:-$TRQ61_ROOT/build}
TRQ61_BUILD_TYPE=${TRQ61_BUILD_TYPE:-RelWithDebInfo}

trq61_packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-serialport-dev
  # The translations: lupdate and lrelease, and Qt's own texts in Slovak and Czech.
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  libgtest-dev libgmock-dev
  python3
  # Manual pages, completions, the package and its checks.
  help2man man-db bash-completion zsh appstream
  dpkg-dev file binutils lintian
  # The window's own tests under an X server with a window manager, in the fonts its layout
  # is drawn for.
  xvfb openbox xdotool x11-utils fonts-dejavu-core fonts-liberation
  # What a screen reader reads of the window, over AT-SPI on a D-Bus session of the test's own.
  at-spi2-core python3-pyatspi gir1.2-atspi-2.0 python3-gi dbus-daemon dbus-x11
)
# scripts/fuzz builds with clang and links libFuzzer and the sanitizers' runtimes.
trq61_fuzz_packages=(clang libclang-rt-14-dev)

# Installs the packages given (default: the build's) that are not installed yet.
trq61_install() {
  local wanted=("$@")
  ((${#wanted[@]})) || wanted=("${trq61_packages[@]}")
  local missing=()
  for package in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
      missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages: ${missing[*]}" >&2
    echo "Install them with: sudo apt-get install ${missing[*]}" >&2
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

trq61_build() {
  local jobs
  jobs=${TRQ61_JOBS:-$(nproc)}
  cmake -S "$TRQ61_ROOT" -B "$TRQ61_BUILD_DIR" -G Ninja \
    -DCMAKE_BUILD_TYPE="$TRQ61_BUILD_TYPE" ${TRQ61_CMAKE_ARGS:-} >/dev/null
  cmake --build "$TRQ61_BUILD_DIR" -j "$jobs"
}
