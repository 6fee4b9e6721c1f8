#!/usr/bin/env bash
# The real program on a real X server: F10 ends it with exit code 0, and a setting that
# cannot be read shows the error box and ends it with exit code 0 without its window.
# Skips (exit 77) where Xvfb or xdotool is missing.
set -u
tarvel=$1
. "$(dirname "$0")/xsession.sh"
needs Xvfb xdotool
start_display

failures=0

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
"$tarvel" 2>/dev/null &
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
