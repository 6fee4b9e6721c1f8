#!/usr/bin/env bash
# The real program on a real X server: F10 ends it with exit code 0, and a setting that
# cannot be read shows the error box and ends it with exit code 0 without its window.
# Skips (exit 77) where Xvfb or xdotool is missing.
set -u
tarvel=$1
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

work=$(mktemp -d)
# Xvfb picks a free display itself and writes its number once it accepts connections; it does
# not reset between the programs, so a program starting just as another ends finds it ready.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "FAIL: Xvfb did not start"; exit 1; }
export DISPLAY=:$(cat "$work/display") XDG_CONFIG_HOME=$work/config HOME=$work XDG_RUNTIME_DIR=$work/run
mkdir -p "$XDG_CONFIG_HOME/Ombrelux" && mkdir -m 700 "$XDG_RUNTIME_DIR"

settings=$XDG_CONFIG_HOME/Ombrelux/Tarvel1.2.conf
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

finish() {  # pid, what
  for _ in $(seq 100); do
    kill -0 "$1" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$1" 2>/dev/null; then
    echo "FAIL: $2: the program did not end"; kill "$1"; failures=$((failures + 1)); return
  fi
  wait "$1"; rc=$?
  if [ "$rc" -ne 0 ]; then echo "FAIL: $2: exit code $rc"; failures=$((failures + 1)); fi
}

printf '[General]\nskin=12\nsecurity=0\napplication=19\ncaption=x\n' > "$settings"
"$tarvel" --ignored-argument 2>/dev/null &
pid=$!
if id=$(window_named "версия 1.2"); then
  xdotool windowfocus --sync "$id" 2>/dev/null
  xdotool key --window "$id" F10 2>/dev/null
  finish $pid "F10"
else
  echo "FAIL: F10: the main window did not appear"; kill $pid; failures=$((failures + 1))
fi

printf '[General]\nskin=12\nsecurity=0\ncaption=x\n' > "$settings"
"$tarvel" 2>/dev/null &
pid=$!
if id=$(window_named "Тарвель"); then
  if xdotool search --name "версия 1.2" >/dev/null 2>&1; then
    echo "FAIL: unreadable setting: the main window appeared"; failures=$((failures + 1))
  fi
  xdotool windowfocus --sync "$id" 2>/dev/null
  xdotool key --window "$id" Return 2>/dev/null
  finish $pid "unreadable setting"
else
  echo "FAIL: unreadable setting: no error box"; kill $pid; failures=$((failures + 1))
fi

[ $failures -eq 0 ] && echo "2 passed, 0 failed"
exit $((failures > 0))
