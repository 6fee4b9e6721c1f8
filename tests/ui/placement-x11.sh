#!/usr/bin/env bash
# The window's own placement happens once, when its frame is first known, and never after:
# a window that was active before any window manager framed it, then framed, then moved by
# the player, stays where the player put it when it is activated again.
# Skips (exit 77) where Xvfb, openbox, xdotool, xprop or xmessage is missing.
set -u
tarvel=$1
. "$(dirname "$0")/xsession.sh"
needs Xvfb openbox xdotool xprop xmessage
start_display

printf '[General]\nskin=12\nsecurity=0\napplication=19\ncaption=x\n' > "$settings"
"$tarvel" 2>/dev/null &
pid=$!
trap 'kill $pid $xvfb ${wm_pid:-} ${other:-} 2>/dev/null; rm -rf "$work"' EXIT
id=$(window_named "версия 1.2") || { echo "FAIL: the main window did not appear"; exit 1; }
# Active, then inactive, while no window manager has framed it: its frame is not known yet.
xdotool windowfocus --sync "$id" 2>/dev/null
sleep 0.5
xmessage -name other "another program" >/dev/null 2>&1 &
other=$!
other_id=$(window_named "other") || { echo "FAIL: no other window"; exit 1; }
xdotool windowfocus --sync "$other_id" 2>/dev/null
sleep 0.5

openbox >/dev/null 2>&1 &
wm_pid=$!
for _ in $(seq 100); do
  xprop -id "$id" _NET_FRAME_EXTENTS 2>/dev/null | grep -q '=' && break
  sleep 0.1
done
sleep 0.5

position() { xdotool getwindowgeometry "$id" 2>/dev/null | sed -n 's/ *Position: \([0-9]*,[0-9]*\).*/\1/p'; }
xdotool windowmove --sync "$id" 40 50 2>/dev/null
sleep 0.5
placed=$(position)

xdotool windowactivate --sync "$other_id" 2>/dev/null
xdotool windowactivate --sync "$id" 2>/dev/null
sleep 1
now=$(position)
if [ "$now" != "$placed" ]; then
  echo "FAIL: moved by the player to $placed, the window jumped to $now at its activation"
  exit 1
fi
echo "1 passed, 0 failed"
