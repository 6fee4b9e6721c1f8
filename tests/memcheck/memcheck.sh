#!/usr/bin/env bash
# The real program under valgrind's memcheck on a private X server: a short session played
# with xdotool (a deck pass, a selection and moves, undo, New game, the settings dialog and
# the About box opened and closed), then F10. Prints valgrind's summary and exits non-zero on
# an invalid access or a definite leak outside the suppressions. Opt-in: see README.md.
#
#   tests/memcheck/memcheck.sh build/tarvel [LOG]
set -u
tarvel=$(realpath "$1")
log=$(realpath -m "${2:-memcheck.log}")
here=$(dirname "$(realpath "$0")")
. "$here/../ui/xsession.sh"
needs Xvfb xdotool openbox xprop valgrind
# A window manager, so that each dialog takes the focus and the keys go where a player's would.
start_display wm
printf '[General]\nskin=12\nsecurity=0\napplication=19\ncaption=x\n' > "$settings"

valgrind --tool=memcheck --leak-check=full --show-leak-kinds=definite \
  --errors-for-leak-kinds=definite --num-callers=40 --error-exitcode=99 --child-silent-after-fork=yes -s \
  --suppressions="$here/valgrind.supp" --log-file="$log" "$tarvel" &
pid=$!

# Under valgrind the program runs some thirty times slower: long waits, one step at a time.
wait_for() {  # title
  for _ in $(seq 600); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    kill -0 $pid 2>/dev/null || return 1
    sleep 0.2
  done
  return 1
}
step() { sleep "${pause:-3}"; }

main=$(wait_for "версия 1.2") || { echo "FAIL: the main window did not appear"; kill $pid; exit 1; }
xdotool windowactivate --sync "$main" 2>/dev/null
step
# The table lies below the menu bar. Its pictures are 96 high, so a click at a picture's
# middle, taking the bar as 25 high, hits it for any bar up to 70 high.
menu=25
click() {  # x y [button]: at table coordinates
  xdotool mousemove --window "$main" "$1" $(($2 + menu)) click "${3:-1}" 2>/dev/null
  step
}
click 59 58            # the deck: the Row is fed
click 140 58           # Row pile 0 selected
click 349 176          # onto Outer pile 0: a move or a refusal, with its flash
click 349 280          # Inner pile 0 selected
click 261 232          # onto Foundation pile 0
click 437 336 3        # a right click drops the selection
xdotool key ctrl+z; step
xdotool key ctrl+n; step
click 59 58
# close_dialog TITLE KEY: waits for the dialog that the last key opened, closes it with KEY and
# goes back to the game.
close_dialog() {
  if id=$(wait_for "$1"); then
    xdotool windowactivate --sync "$id" 2>/dev/null
    step; xdotool key "$2"; step
  else
    echo "FAIL: the dialog \"$1\" did not open"
  fi
  xdotool windowactivate --sync "$main" 2>/dev/null
}
xdotool key ctrl+s; close_dialog "Настройки программы" Escape
# Esc does not close the About box; Enter presses its OK, which has the focus.
xdotool key ctrl+a; close_dialog "О программе" Return
xdotool key F10

for _ in $(seq 900); do kill -0 $pid 2>/dev/null || break; sleep 0.2; done
if kill -0 $pid 2>/dev/null; then
  echo "FAIL: the program did not end after F10"; kill $pid; exit 1
fi
wait $pid; rc=$?
grep -E 'ERROR SUMMARY|definitely lost|indirectly lost|possibly lost|still reachable|suppressed:|used_suppression' "$log"
echo "valgrind's log: $log"
[ $rc -eq 0 ] || { echo "FAIL: memcheck found errors (exit code $rc)"; exit 1; }
