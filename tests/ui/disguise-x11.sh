#!/usr/bin/env bash
# The taskbar disguise on a real X server with a window manager, read from the server as a
# taskbar reads it: with the disguise on, another window activated gives the game's window
# the disguise's icon name and icon while its title stays the game's caption; minimising
# gives the title the disguise too; restoring and activating bring the game back.
# Skips (exit 77) where Xvfb, openbox, xdotool, xprop or xmessage is missing.
set -u
tarvel=$1
. "$(dirname "$0")/xsession.sh"
needs Xvfb openbox xdotool xprop xmessage
start_display wm

caption='Пасьянс "Тарвель" (версия 1.2) '
game='Пасьянс "Тарвель"'
disguise='Мой отчёт'
failures=0

printf '[General]\nskin=7\nsecurity=1\napplication=10\ncaption=%s\n' "$disguise" > "$settings"
"$tarvel" 2>"$work/stderr" &
pid=$!
trap 'kill $pid $xvfb ${wm_pid:-} ${other:-} 2>/dev/null; rm -rf "$work"' EXIT
id=$(window_named "версия 1.2") || { echo "FAIL: the main window did not appear"; exit 1; }

icon() {  # a digest of the icon's pixels, or "none"
  local data
  data=$(xprop -id "$id" -notype -f _NET_WM_ICON 32c '=$0+\n' _NET_WM_ICON 2>/dev/null)
  case $data in *=*) echo "$data" | md5sum | cut -c1-32 ;; *) echo none ;; esac
}
# expect WHAT NAME ICON-NAME [ICON]: waits up to 5 s for the window to show it.
expect() {
  local what=$1 name=$2 icon_name=$3 want_icon=${4:-} now_name now_icon_name now_icon
  for _ in $(seq 50); do
    now_name=$(window_text "$id" _NET_WM_NAME)
    now_icon_name=$(window_text "$id" _NET_WM_ICON_NAME)
    now_icon=$(icon)
    if [ "$now_name" = "$name" ] && [ "$now_icon_name" = "$icon_name" ] &&
       { [ -z "$want_icon" ] || [ "$now_icon" = "$want_icon" ]; }; then
      return 0
    fi
    sleep 0.1
  done
  echo "FAIL: $what: title '$now_name', icon name '$now_icon_name', icon $now_icon"
  failures=$((failures + 1))
  return 1
}

xdotool windowactivate --sync "$id" 2>/dev/null
expect "active at start" "$caption" "$game"
own_icon=$(icon)
[ "$own_icon" != none ] || { echo "FAIL: the game has no icon"; failures=$((failures + 1)); }

xmessage -name other "another program" >/dev/null 2>&1 &
other=$!
other_id=$(window_named "other") || { echo "FAIL: no other window"; exit 1; }
xdotool windowactivate --sync "$other_id" 2>/dev/null
expect "another window activated" "$caption" "$disguise"
disguise_icon=$(icon)
if [ "$disguise_icon" = "$own_icon" ] || [ "$disguise_icon" = none ]; then
  echo "FAIL: deactivated: the icon is still the game's"; failures=$((failures + 1))
fi

xdotool windowactivate --sync "$id" 2>/dev/null
expect "activated again" "$caption" "$game" "$own_icon"

xdotool windowminimize --sync "$id" 2>/dev/null
expect "minimised" "$disguise" "$disguise" "$disguise_icon"

xdotool windowactivate --sync "$id" 2>/dev/null
expect "restored" "$caption" "$game" "$own_icon"

if grep -q . "$work/stderr"; then
  echo "note: the program wrote to stderr:"; cat "$work/stderr"
fi
[ $failures -eq 0 ] && echo "5 passed, 0 failed"
exit $((failures > 0))
