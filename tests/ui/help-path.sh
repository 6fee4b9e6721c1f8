#!/usr/bin/env bash
# The real program on a real X server, copied with its help file into a folder whose path has
# blanks and Cyrillic letters and started from another working directory: F1 opens the rules
# from the help file beside it. Without the help file, F1 opens the help window telling so.
# Skips (exit 77) where Xvfb or xdotool is missing.
set -u
tarvel=$1
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

work=$(mktemp -d)
# No server reset between the two runs: a program starting just as the other ends finds it ready.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "FAIL: Xvfb did not start"; exit 1; }
export DISPLAY=:$(cat "$work/display") XDG_CONFIG_HOME=$work/config HOME=$work XDG_RUNTIME_DIR=$work/run
mkdir -p "$XDG_CONFIG_HOME/Ombrelux" && mkdir -m 700 "$XDG_RUNTIME_DIR"
printf '[General]\nskin=12\nsecurity=0\napplication=19\ncaption=x\n' \
  > "$XDG_CONFIG_HOME/Ombrelux/Tarvel1.2.conf"

folder="$work/Мои игры/Пасьянс Тарвель 1.2"
mkdir -p "$folder" "$work/elsewhere"
cp "$tarvel" "$folder/tarvel"
cp "$(dirname "$tarvel")/HlpTarvel.hlp" "$folder/"
failures=0

# Waits up to 10 s for a window whose title contains $1 and prints its id.
window_named() {
  for _ in $(seq 100); do
    id=$(xdotool search --name "$1" 2>/dev/null | head -n 1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}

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
