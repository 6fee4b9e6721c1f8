#!/usr/bin/env bash
# Builds Qt's base modules (Core, Gui, Widgets and the Windows platform plugin) for 64-bit
# Windows from Debian's qt6-base source, with the MinGW-w64 compilers and Debian's own Qt as the
# host tools, and installs them into PREFIX. Only what the game needs: no SQL, network, D-Bus or
# ICU; zlib, libpng, PCRE2 and HarfBuzz from Qt's own copies.
#
#   tools/windows/build-qt.sh SOURCE PREFIX BUILD
set -euo pipefail
source=$(realpath "$1")
prefix=$(realpath -m "$2")
build=$(realpath -m "$3")
project=$(realpath "$(dirname "$0")/../..")
jobs=${JOBS:-$(nproc)}

# Debian's source leaves out the tablet header the plugin's tablet support includes; the
# plugin's OpenGL code is off with OpenGL given as no input (turning the feature off would
# leave dynamic OpenGL on); Direct2D stays, without the 1.1 interfaces this MinGW lacks.
cmake -S "$source" -B "$build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$project/cmake/toolchains/mingw-w64-x86_64.cmake" \
  -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_INSTALL_PREFIX="$prefix" \
  -DQT_HOST_PATH=/usr \
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
  -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_icu=OFF \
  -DINPUT_opengl=no \
  -DFEATURE_tabletevent=OFF -DFEATURE_direct2d1_1=OFF \
  -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF \
  -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_freetype=OFF \
  -DFEATURE_pkg_config=OFF
cmake --build "$build" --parallel "$jobs"
cmake --install "$build"
