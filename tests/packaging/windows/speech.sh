#!/usr/bin/env bash
# The game's spoken results under Wine with UI Automation awake: uia-client asks the game's
# windows for UI Automation as a screen reader does, which turns the game's accessibility on;
# then a game is played by keys (a selection, a move or a refusal, deck actions, undo, the
# readings, an edge, a hint, New game, a hint whose search F10 then stops), every result going
# through UI Automation's bridge, and F10 ends the game with exit code 0. No screen reader runs under Wine, and Wine's UI Automation tells
# the game that no client listens, so Qt's bridge raises nothing: this shows that the game's
# side of the route works without a fault, not what a screen reader says. Skips (exit 77) where Xvfb, openbox or xdotool
# is missing.
#
#   speech.sh TARVEL_EXE UIA_CLIENT_EXE
set -u
game=$(realpath "$1") client=$(realpath "$2")
. "$(dirname "$0")/../../ui/xsession.sh"
needs Xvfb openbox xdotool wine
: "${WINEPREFIX:?the Wine prefix the build uses}"
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
start_display wm
status=0
fail() { echo "FAIL: $*"; status=1; }

key='HKCU\Software\Ombrelux\Tarvel1.2'
wine reg add "$key" /v security /t REG_DWORD /d 0 /f >/dev/null
wine "$game" >"$work/game.log" 2>&1 &
pid=$!
main=$(window_named "версия 1.2") || { echo "FAIL: no main window"; wineserver -k; exit 1; }
xdotool windowactivate --sync "$main" 2>/dev/null
sleep 1

woke=$(wine "$client" wake | tr -d '\r')
echo "$woke"
grep -q $'версия 1.2.*\tanswered' <<< "$woke" || fail "the main window gave no UI Automation root"
name=$(wine "$client" name | tr -d '\r')
echo "UI Automation reads the main window as: $name"
[[ "$name" == *"версия 1.2"* ]] || fail "UI Automation reads the main window as '$name'"

press() {
  for k in "$@"; do
    xdotool keydown --window "$main" "$k" 2>/dev/null
    sleep 0.1
    xdotool keyup --window "$main" "$k" 2>/dev/null
    sleep 0.3
    kill -0 "$pid" 2>/dev/null || { fail "the game ended at $k"; return 1; }
  done
}

press Home space Right space Up Right space Down space Escape ctrl+z ctrl+z Home Up 1 2 3 4 space space \
      ctrl+z h ctrl+n h

xdotool windowactivate --sync "$main" 2>/dev/null
xdotool key --window "$main" F10 2>/dev/null
for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$pid" 2>/dev/null; then
  fail "F10 did not end the game"
  wineserver -k
else
  wait "$pid"
  rc=$?
  [ "$rc" -eq 0 ] || fail "the game ended with exit code $rc"
fi
if grep -qi "fault\|exception\|assert" "$work/game.log"; then
  fail "the game reported a fault:"; cat "$work/game.log"
fi
[ $status -eq 0 ] && echo "PASS: a game by keys with UI Automation awake, ended by F10 with exit code 0"
exit $status
