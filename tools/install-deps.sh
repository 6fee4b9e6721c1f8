#!/usr/bin/env bash
# Installs the Debian packages that the named uses need, asking apt only for what is missing
# and saying what it installs. Runs apt as root directly, otherwise through sudo.
#
#   tools/install-deps.sh USE...    USE: build, test, bench, deb, fuzz, memcheck, windows-check,
#                                   windows
set -euo pipefail

declare -A needs
# Building and running the game; lupdate and lrelease (qt6-l10n-tools) with their CMake package
# (qt6-tools-dev) for the translations.
needs[build]="g++ make cmake ninja-build pkg-config qt6-base-dev qt6-svg-dev qt6-wayland
  qt6-tools-dev qt6-l10n-tools libgl-dev libxcb1-dev fonts-liberation fonts-dejavu-core"
# The tests: GoogleTest, the real program on a private X server with a window manager, its
# accessibility tree read over AT-SPI on a private session bus, and what the screen reader Orca
# speaks of it (through speech-dispatcher and espeak-ng, at a clock libfaketime holds still);
# the locales' sources, compiled by the tests that start it under a Russian or English locale.
needs[test]="libgtest-dev libgmock-dev xvfb x11-utils xdotool openbox
  desktop-file-utils appstream file dbus-daemon dbus-bin at-spi2-core python3-pyatspi
  orca speech-dispatcher espeak-ng speech-dispatcher-espeak-ng libfaketime locales"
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
# MinGW resource compiler, icotool for the program's icon, NSIS for the installer, Wine's own
# fonts for the game under Wine, and the locales' sources for a Russian Windows.
needs[windows]="g++-mingw-w64-x86-64-posix mingw-w64-tools binutils-mingw-w64-x86-64 wine wine64
  fonts-wine googletest dpkg-dev xz-utils icoutils nsis unzip xvfb openbox xdotool x11-utils
  locales"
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

# A desktop runs its own updates at login, and holds apt's and dpkg's locks meanwhile: wait
# for them, up to half an hour, rather than fail. apt-get waits for dpkg's locks itself
# (DPkg::Lock::Timeout), quietly; apt-get update does not wait for the package lists' lock, so
# that wait is made here. /proc/locks shows who holds a lock file, by its inode.
lock_timeout=1800
holder() {  # LOCKFILE: the process that holds it, if any
  local inode
  inode=$(stat -c %i "$1" 2>/dev/null) || return 0
  awk -v inode="$inode" \
    '$2 != "->" && split($6, id, ":") == 3 && id[3] == inode { print $5; exit }' \
    /proc/locks 2>/dev/null
}
say_waiting() {  # PID LOCKFILE
  echo "Waiting for $(ps -o comm= -p "$1" 2>/dev/null || echo "process $1") (process $1)," \
    "which holds $2, to finish: up to $((lock_timeout / 60)) minutes"
}
wait_for_lock() {  # LOCKFILE
  local pid deadline=$((SECONDS + lock_timeout))
  pid=$(holder "$1")
  [ -n "$pid" ] || return 0
  say_waiting "$pid" "$1"
  while [ -n "$(holder "$1")" ] && [ $SECONDS -lt $deadline ]; do sleep 2; done
}
say_if_held() {  # LOCKFILE...
  local lock pid
  for lock in "$@"; do
    pid=$(holder "$lock")
    [ -z "$pid" ] || { say_waiting "$pid" "$lock"; return; }
  done
}
# sudo resets the environment: the front end goes through env, after sudo.
apt_get() {
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get -o DPkg::Lock::Timeout=$lock_timeout "$@"
}

wait_for_lock /var/lib/apt/lists/lock
apt_get update -qq
say_if_held /var/lib/dpkg/lock-frontend /var/lib/dpkg/lock
apt_get install -y -qq --no-install-recommends "${missing[@]}"
