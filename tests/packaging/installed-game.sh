#!/usr/bin/env bash
# The game as installed: `cmake --install` into a fresh prefix gives a complete tree, the game
# started through the command's link, from another working directory, finds its help beside
# its own file (F1 opens the rules), and its window's class is the one the desktop entry names
# for docks, however the game was started.
# Skips (exit 77) where Xvfb, xdotool or xprop is missing.
set -u
cmake=$1
build=$2
. "$(dirname "$0")/../ui/xsession.sh"
needs Xvfb xdotool xprop
start_display
printf '[General]\nskin=12\nsecurity=0\napplication=19\ncaption=x\n' > "$settings"

prefix="$work/prefix"
"$cmake" --install "$build" --prefix "$prefix" >/dev/null || { echo "FAIL: cmake --install"; exit 1; }
failures=0
id_=org.example.ombrelux.Tarvel
for file in games/tarvel lib/tarvel/tarvel lib/tarvel/HlpTarvel.hlp lib/tarvel/en/HlpTarvel.hlp \
    share/applications/$id_.desktop share/metainfo/$id_.metainfo.xml \
    share/icons/hicolor/scalable/apps/$id_.svg share/man/man6/tarvel.6.gz \
    share/man/ru/man6/tarvel.6.gz share/doc/tarvel/copyright share/doc/tarvel/changelog.gz; do
  [ -e "$prefix/$file" ] || { echo "FAIL: not installed: $file"; failures=$((failures + 1)); }
done
# The English man page is the default one, the Russian one lies in the ru tree.
source=$(dirname "$0")/../../packaging
for pair in "man6;tarvel.6" "ru/man6;ru/tarvel.6"; do
  if ! gzip -dc "$prefix/share/man/${pair%;*}/tarvel.6.gz" 2>/dev/null | cmp -s - "$source/${pair#*;}"; then
    echo "FAIL: share/man/${pair%;*}/tarvel.6.gz is not packaging/${pair#*;}"
    failures=$((failures + 1))
  fi
done
for size in 16 22 24 32 48 64 128 256; do
  png="$prefix/share/icons/hicolor/${size}x${size}/apps/$id_.png"
  if ! file "$png" 2>/dev/null | grep -q "$size x $size"; then
    echo "FAIL: no ${size}x${size} icon"; failures=$((failures + 1))
  fi
done
[ -L "$prefix/games/tarvel" ] || { echo "FAIL: games/tarvel is not a link"; failures=$((failures + 1)); }
for tool in tarvel-replay tarvel-artsheet tarvel-iconrender; do
  if find "$prefix" -name "$tool" | grep -q .; then
    echo "FAIL: the developer tool $tool is installed"; failures=$((failures + 1))
  fi
done

if ! help_opens "$prefix/games/tarvel" "Справка: Правила игры"; then
  echo "FAIL: started through the link, F1 did not open the rules"; failures=$((failures + 1))
fi

# window_class COMMAND: the class (WM_CLASS) of the main window of the game started as COMMAND.
window_class() {
  "$1" 2>/dev/null &
  local pid=$! id
  if id=$(window_named "версия 1.2"); then
    xprop -id "$id" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = ".*", "\(.*\)"$/\1/p'
  fi
  kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null
  for _ in $(seq 50); do
    xdotool search --name "версия 1.2" >/dev/null 2>&1 || break
    sleep 0.1
  done
}
entry_class=$(sed -n 's/^StartupWMClass=//p' "$prefix/share/applications/$id_.desktop")
ln -s "$prefix/games/tarvel" "$work/patience"
for command in "$prefix/games/tarvel" "$work/patience"; do
  class=$(window_class "$command")
  if [ -z "$entry_class" ] || [ "$class" != "$entry_class" ]; then
    echo "FAIL: started as ${command##*/}, the window's class is '$class'," \
      "the desktop entry's StartupWMClass '$entry_class'"
    failures=$((failures + 1))
  fi
done

[ $failures -eq 0 ] &&
  echo "installed tree complete; help found through the link; window class '$entry_class'"
exit $((failures > 0))
