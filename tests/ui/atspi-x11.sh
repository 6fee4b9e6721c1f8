#!/usr/bin/env bash
# The real program's accessibility tree read over AT-SPI, as a screen reader reads it: a private
# session bus with its accessibility bus, Xvfb with openbox, the game, and the script given
# after the program (atspi-tree.py unless one is).
# Skips (exit 77) where Xvfb, openbox, xdotool, the session bus, AT-SPI or pyatspi is missing.
set -u
here=$(dirname "$0")
. "$here/xsession.sh"
needs Xvfb openbox xprop xdotool dbus-run-session
launcher=/usr/libexec/at-spi-bus-launcher
[ -x "$launcher" ] || { echo "SKIP: at-spi2-core is not installed (no $launcher)"; exit 77; }
# Debian's pyatspi is for Debian's own Python, whatever python3 comes first on the path.
python=/usr/bin/python3
"$python" -c 'import pyatspi' 2>/dev/null || { echo "SKIP: python3-pyatspi is not installed"; exit 77; }

# Everything below runs on a session bus of its own, which ends with it.
if [ -z "${TARVEL_ATSPI_BUS:-}" ]; then
  TARVEL_ATSPI_BUS=1 exec dbus-run-session -- "$0" "$@"
fi

start_display wm
printf '[General]\nskin=12\nsecurity=0\napplication=19\ncaption=x\n' > "$settings"
"$launcher" --launch-immediately >/dev/null 2>&1 &
bus_pid=$!
# Qt's bridge asks the bus whether assistive technology runs; nobody has said so here.
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$1" >"$work/game.log" 2>&1 &
game=$!
trap 'kill $game $bus_pid $xvfb ${wm_pid:-} 2>/dev/null; rm -rf "$work"' EXIT
id=$(window_named "версия 1.2") || { echo "FAIL: the main window did not appear"; cat "$work/game.log"; exit 1; }
xdotool windowfocus --sync "$id" 2>/dev/null
TARVEL_WINDOW=$id "$python" -B "$here/${2:-atspi-tree.py}"
