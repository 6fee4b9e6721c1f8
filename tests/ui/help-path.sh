#!/usr/bin/env bash
# The real program on a real X server, copied with its help file into a folder whose path has
# blanks and Cyrillic letters and started from another working directory: F1 opens the rules
# from the help file beside it. Without the help file, F1 opens the help window telling so.
# Skips (exit 77) where Xvfb or xdotool is missing.
set -u
tarvel=$1
. "$(dirname "$0")/xsession.sh"
needs Xvfb xdotool
start_display
printf '[General]\nskin=12\nsecurity=0\napplication=19\ncaption=x\n' > "$settings"

folder="$work/Мои игры/Пасьянс Тарвель 1.2"
mkdir -p "$folder" "$work/elsewhere"
cp "$tarvel" "$folder/tarvel"
cp "$(dirname "$tarvel")/HlpTarvel.hlp" "$folder/"
failures=0

# Starts the copy from another working directory, presses F1 and expects a help window titled $1.
expect_help() {  # title, what
  (cd "$work/elsewhere" && exec "$folder/tarvel" 2>/dev/null) &
  pid=$!
  if id=$(window_named "версия 1.2"); then
    xdotool windowfocus --sync "$id" 2>/dev/null
    xdotool key --window "$id" F1 2>/dev/null
    if ! window_named "$1" >/dev/null; then
      echo "FAIL: $2: no help window titled '$1'"; failures=$((failures + 1))
    fi
  else
    echo "FAIL: $2: the main window did not appear"; failures=$((failures + 1))
  fi
  kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null
  for _ in $(seq 50); do xdotool search --name "Справка" >/dev/null 2>&1 || break; sleep 0.1; done
}

expect_help "Справка: Правила игры" "help file beside the program"
rm "$folder/HlpTarvel.hlp"
expect_help "Справка: Файл справки не найден" "no help file"

[ $failures -eq 0 ] && echo "2 passed, 0 failed"
exit $((failures > 0))
