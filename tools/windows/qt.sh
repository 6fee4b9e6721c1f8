#!/usr/bin/env bash
# Makes sure the Qt for Windows the game builds against is in CACHE/qt6-win64: built once from
# Debian's qt6-base source (fetched into CACHE/src) and reused by every later run.
#
#   tools/windows/qt.sh CACHE
set -euo pipefail
cache=$(realpath -m "$1")
here=$(dirname "$0")
prefix=$cache/qt6-win64
if [ -f "$prefix/lib/cmake/Qt6Widgets/Qt6WidgetsConfig.cmake" ]; then
  echo "Qt for Windows: $prefix"
  exit 0
fi
"$here/fetch-qt-sources.sh" "$cache"
echo "Building Qt for Windows into $prefix once (about 30 to 45 minutes on two cores)"
start=$(date +%s)
nice -n 19 "$here/build-qt.sh" "$(ls -d "$cache"/src/qt6-base-*/ | head -1)" "$prefix" \
  "$cache/build-qtbase"
echo "Qt for Windows built in $(( ($(date +%s) - start) / 60 )) minutes"
