#!/usr/bin/env bash
# Sourced by the tests of the real program: a private Xvfb display (with openbox when the
# test asks for a window manager), a private home and settings folder, window look-ups, and
# locales compiled for the test.
# Skips the test (exit 77) where a tool it needs is missing.

# needs TOOL...: skip unless every tool is installed.
needs() {
  for tool in "$@"; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
  done
}

# start_display [wm]: Xvfb on a free display, and openbox on it with "wm".
start_display() {
  work=$(mktemp -d)
  # Xvfb picks a free display itself and writes its number once it accepts connections. It
  # does not reset when its last client goes, so a program started just as another ends
  # finds it ready.
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" >/dev/null 2>&1 &
  xvfb=$!
  trap 'kill $xvfb ${wm_pid:-} 2>/dev/null; rm -rf "$work"' EXIT
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
  [ -s "$work/display" ] || { echo "FAIL: Xvfb did not start"; exit 1; }
  export DISPLAY=:$(cat "$work/display") XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data \
    HOME=$work XDG_RUNTIME_DIR=$work/run
  mkdir -p "$XDG_CONFIG_HOME/Ombrelux" && mkdir -m 700 "$XDG_RUNTIME_DIR"
  settings=$XDG_CONFIG_HOME/Ombrelux/Tarvel1.2.conf
  if [ "${1:-}" = wm ]; then
    openbox >/dev/null 2>&1 &
    wm_pid=$!
    for _ in $(seq 100); do
      xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
      sleep 0.1
    done
  fi
}

# window_text WINDOW PROPERTY: a text property of the window (such as _NET_WM_NAME) as UTF-8,
# or nothing.
window_text() {
  xprop -id "$1" -notype "$2" 2>/dev/null | sed -n 's/^[^=]*= "\(.*\)"$/\1/p' | sed 's/\\"/"/g'
}

# compile_locales NAME...: the locales (such as ru_RU.UTF-8) compiled from Debian's locale
# sources into the session's folder, and LOCPATH pointing there, so that the programs started
# after it run under them as on a machine that has them, whichever locales this one generated.
compile_locales() {
  export LOCPATH=$work/locale
  mkdir -p "$LOCPATH"
  local name
  for name in "$@"; do
    localedef -i "${name%%.*}" -f "${name#*.}" "$LOCPATH/$name" >/dev/null 2>&1
    [ -d "$LOCPATH/$name" ] || { echo "FAIL: the locale $name could not be compiled"; exit 1; }
  done
}

# window_named TEXT: waits up to 10 s for a mapped window whose title contains TEXT, prints
# its id (a window found before it is mapped cannot take the focus yet).
window_named() {
  for _ in $(seq 100); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}

# help_opens PROGRAM TITLE: starts PROGRAM from another working directory, presses F1 in its
# main window and waits for a help window titled TITLE; says what went wrong when it does not.
help_opens() {
  mkdir -p "$work/elsewhere"
  (cd "$work/elsewhere" && exec "$1" 2>/dev/null) &
  local pid=$! opened=1 id
  if id=$(window_named "версия 1.2"); then
    xdotool windowfocus --sync "$id" 2>/dev/null
    xdotool key --window "$id" F1 2>/dev/null
    window_named "$2" >/dev/null || { echo "no help window titled '$2'"; opened=0; }
  else
    echo "the main window did not appear"; opened=0
  fi
  kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null
  for _ in $(seq 50); do xdotool search --name "Справка" >/dev/null 2>&1 || break; sleep 0.1; done
  [ $opened -eq 1 ]
}
