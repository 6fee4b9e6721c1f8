#!/usr/bin/env bash
# The portable folder in the zip holds what tarvel.exe needs and nothing else: every library
# that the program, a library or a plugin imports lies in the folder or is part of Windows (in
# Wine's system folder, or an API set), and every library in the folder is imported by another file of it or is
# a plugin Qt loads from its folder. The help files lie beside the program (a translation's in
# the folder of its language), which carries the game's icon and version information.
#
#   folder.sh ZIP OBJDUMP VERSION
set -u
zip=$1 objdump=$2 VERSION=$3
system=${WINEPREFIX:?the Wine prefix the build uses}/drive_c/windows/system32
[ -d "$system" ] || { echo "FAIL: no Wine system folder at $system"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unzip -q "$zip" -d "$work" || { echo "FAIL: cannot unpack $zip"; exit 1; }
folder=$(ls -d "$work"/*/)
cd "$folder" || exit 1
status=0
fail() { echo "FAIL: $*"; status=1; }

[ -f tarvel.exe ] || fail "no tarvel.exe"
for help in HlpTarvel.hlp en/HlpTarvel.hlp; do
  [ -f "$help" ] || fail "no help file $help beside tarvel.exe"
done
[ -f platforms/qwindows.dll ] || fail "no Windows platform plugin"

# The program carries the game's icon and its version information (icoutils' wrestool).
resources=$(wrestool -l tarvel.exe 2>/dev/null)
grep -q 'type=group_icon' <<< "$resources" || fail "tarvel.exe carries no icon"
version=$(wrestool -x --raw -t 16 tarvel.exe 2>/dev/null | iconv -f UTF-16LE -t UTF-8 2>/dev/null |
          tr '\0' '\n')
for field in 'OriginalFilename' 'tarvel.exe' 'ProductVersion' "$VERSION" 'Ombrelux' \
             'Пасьянс "Тарвель"'; do
  grep -aqF "$field" <<< "$version" || fail "the version information lacks '$field'"
done

lower() { tr '[:upper:]' '[:lower:]'; }
imported=$work/imported
: > "$imported"
while IFS= read -r -d '' file; do
  while read -r dll; do
    echo "$dll" | lower >> "$imported"
    # API-set names are no files: the Windows loader maps them onto its own libraries.
    case $(echo "$dll" | lower) in api-ms-win-*|ext-ms-win-*) continue ;; esac
    if [ ! -f "$(echo "$dll" | lower)" ] && [ ! -f "$dll" ] &&
       [ ! -f "$system/$(echo "$dll" | lower)" ]; then
      fail "$file imports $dll, which is neither in the folder nor part of Windows"
    fi
  done < <("$objdump" -p "$file" | sed -n 's/^\s*DLL Name: //p')
done < <(find . -name '*.exe' -print0 -o -name '*.dll' -print0)

while IFS= read -r dll; do
  case $dll in
    platforms/*|styles/*) continue ;;
  esac
  grep -qx "$(basename "$dll" | lower)" "$imported" || fail "$dll is in the folder but nothing loads it"
done < <(find . -name '*.dll' | sed 's|^\./||')

for file in $(find . -type f | sed 's|^\./||'); do
  case $file in
    tarvel.exe|HlpTarvel.hlp|en/HlpTarvel.hlp|*.dll) ;;
    *) fail "$file has no business in the folder" ;;
  esac
done
[ $status -eq 0 ] && echo "the folder holds $(find . -type f | wc -l) files, none missing, none unused"
exit $status
