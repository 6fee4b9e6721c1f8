#!/usr/bin/env bash
# Installs the Debian packages that the named uses need, asking apt only for what is missing
# and saying what it installs. Runs apt as root directly, otherwise through sudo.
#
#   tools/install-deps.sh USE...    USE: build, test, bench, deb, fuzz, memcheck, windows-check,
#                                   windows
set -euo pipefail

declare -A needs
# Building and running the game.
needs[build]="g++ make cmake ninja-build pkg-config qt6-base-dev qt6-svg-dev qt6-wayland
  libgl-dev libxcb1-dev fonts-liberation fonts-dejavu-core"
# The tests: GoogleTest, the real program on a private X server with a window manager, its
# accessibility tree read over AT-SPI on a private session bus, and what the screen reader Orca
# speaks of it (through speech-dispatcher and espeak-ng, at a clock libfaketime holds still).
needs[test]="libgtest-dev libgmock-dev xvfb x11-utils xdotool openbox
  desktop-file-utils appstream file dbus-daemon dbus-bin at-spi2-core python3-pyatspi
  orca speech-dispatcher espeak-ng speech-dispatcher-espeak-ng libfaketime"
# The benchmarks: Google Benchmark, and Xlib with DAMAGE for the start-up watch.
needs[bench]="libbenchmark-dev libx11-dev libxdamage-dev"
# The Debian package: shlibdeps from dpkg-dev, and lintian to check it.
needs[deb]="dpkg-dev fakeroot lintian"
# Fuzzing sessions (fuzz/README.md): clang with libFuzzer and the sanitizer runtimes.
needs[fuzz]="clang libclang-rt-14-dev"
# The layers without Qt cross-built for Windows (MinGW-w64, GoogleTest's sources) and run
# under Wine.
needs[windows-check]="g++-mingw-w64-x86-64-posix wine wine64 googletest"
# The whole game for Windows: Qt built from Debian's sources (dpkg-dev unpacks them), the
# MinGW resource compiler, icotool for the program's icon, NSIS for the installer, and Wine's own
# fonts for the game under Wine.
needs[windows]="g++-mingw-w64-x86-64-posix mingw-w64-tools binutils-mingw-w64-x86-64 wine wine64
  fonts-wine googletest dpkg-dev xz-utils icoutils nsis unzip xvfb openbox xdotool x11-utils"
# The real program under valgrind on a private X server (tests/memcheck/README.md).
needs[memcheck]="valgrind xvfb xdotool x11-utils"

[ $# -gt 0 ] || { echo "usage: $0 USE... (build, test, bench, deb, fuzz, memcheck, windows-check, windows)" >&2; exit 2; }
wanted=()
for use in "$@"; do
  [ -n "${needs[$use]:-}" ] || { echo "unknown use: $use" >&2; exit 2; }
  read -r -a packages <<< "$(echo ${needs[$use]})"
  wanted+=("${packages[@]}")
done

missing=()
for p in "${wanted[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing packages: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  sudo=()
elif command -v sudo >/dev/null 2>&1; then
  sudo=(sudo)
else
  echo "These packages are missing and neither root nor sudo is available: ${missing[*]}" >&2
  exit 1
fi
# sudo resets the environment: the front end goes through env, after sudo.
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
