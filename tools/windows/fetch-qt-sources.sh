#!/usr/bin/env bash
# Fetches Debian's source of the Qt the game builds against (qt6-base) into DIR, with
# apt-get source through a private apt configuration: the source entries of the same mirror and
# suites as the machine's own entries, its lists in DIR; the machine's apt setup stays as it is.
#
#   tools/windows/fetch-qt-sources.sh DIR
set -euo pipefail
dir=$(realpath -m "$1")
mkdir -p "$dir/apt/lists/partial" "$dir/apt/archives/partial" "$dir/src"

# The machine's binary entries, as source entries (both the one-line and the deb822 forms).
sources=$dir/apt/sources.list
: > "$sources"
for list in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
  [ -f "$list" ] && sed -n 's/^deb \(.*\)$/deb-src \1/p' "$list" >> "$sources"
done
parts=$dir/apt/sources.list.d
mkdir -p "$parts"
rm -f "$parts"/*.sources
for list in /etc/apt/sources.list.d/*.sources; do
  [ -f "$list" ] && sed 's/^Types: deb$/Types: deb-src/' "$list" > "$parts/$(basename "$list")"
done

apt_private=(-o "Dir::Etc::SourceList=$sources" -o "Dir::Etc::SourceParts=$parts"
             -o "Dir::State::Lists=$dir/apt/lists" -o "Dir::Cache::Archives=$dir/apt/archives"
             -o "Dir::Cache::pkgcache=" -o "Dir::Cache::srcpkgcache=")
apt-get "${apt_private[@]}" update -qq
cd "$dir/src"
# The same source versions as the host's Qt, whose tools the Windows build runs.
failed=()
# Qt's SVG module is not needed: the Windows build carries its art as recordings.
for pair in qt6-base:libqt6core6; do
  package=${pair%%:*}
  version=$(dpkg-query -W -f='${source:Version}' "${pair#*:}" 2>/dev/null || true)
  ls -d "$package"-*/ >/dev/null 2>&1 && continue
  apt-get "${apt_private[@]}" source -qq "$package${version:+=$version}" || failed+=("$package")
done
ls -d "$dir"/src/*/
if [ ${#failed[@]} -gt 0 ]; then
  echo "not fetched: ${failed[*]}" >&2
  exit 1
fi
