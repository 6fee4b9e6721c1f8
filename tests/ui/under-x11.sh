#!/usr/bin/env bash
# Runs a test program on a private Xvfb display with openbox, on Qt's X11 platform.
# Skips (exit 77) where Xvfb or openbox is missing.
set -u
. "$(dirname "$0")/xsession.sh"
needs Xvfb openbox xprop
start_display wm
QT_QPA_PLATFORM=xcb "$@"
