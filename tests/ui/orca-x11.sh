#!/usr/bin/env bash
# What a blind player hears: the real program under the real screen reader, Orca, headless. A
# private session bus with its accessibility bus, Xvfb with openbox, speech-dispatcher speaking
# through espeak-ng into a sound device that discards it, Orca writing every utterance to its
# debug file, and the game at a fixed clock (so with a fixed deal); orca-speech.py presses the
# keys and checks what Orca spoke after each.
#
#   orca-x11.sh TARVEL [orca-speech.py options]
# Skips (exit 77) where Xvfb, openbox, xdotool, the session bus, AT-SPI, Orca, speech-dispatcher,
# espeak-ng or libfaketime is missing, and while the user runs Orca already: Orca runs once per
# user, and this test would have to end the player's own screen reader to start its own.
set -u
here=$(dirname "$0")
tarvel=$1
shift
. "$here/xsession.sh"
needs Xvfb openbox xprop xdotool dbus-run-session orca speech-dispatcher espeak-ng
launcher=/usr/libexec/at-spi-bus-launcher
[ -x "$launcher" ] || { echo "SKIP: at-spi2-core is not installed (no $launcher)"; exit 77; }
[ -d /usr/lib/speech-dispatcher-modules ] && ls /usr/lib/speech-dispatcher-modules/sd_espeak-ng >/dev/null 2>&1 ||
  { echo "SKIP: speech-dispatcher-espeak-ng is not installed"; exit 77; }
faketime=$(ls /usr/lib/*/faketime/libfaketime.so.1 2>/dev/null | head -n 1)
[ -n "$faketime" ] || { echo "SKIP: libfaketime is not installed"; exit 77; }
if pgrep -u "$(id -u)" -x orca >/dev/null; then
  echo "SKIP: Orca runs already for this user, and runs only once per user"; exit 77
fi

# Everything below runs on a session bus of its own, which ends with it.
if [ -z "${TARVEL_ORCA_BUS:-}" ]; then
  TARVEL_ORCA_BUS=1 exec dbus-run-session -- "$0" "$tarvel" "$@"
fi

start_display wm
# Orca ignores SIGTERM, and speech-dispatcher starts by itself and outlives its client: at the
# end everything that runs with this test's home goes, with SIGKILL.
trap '{ for p in /proc/[0-9]*; do
          grep -qz "^HOME=$work\$" "$p/environ" && kill -9 "${p#/proc/}"
        done
        kill $xvfb ${wm_pid:-}; wait; rm -rf "$work"; } 2>/dev/null' EXIT
export XDG_DATA_HOME=$work/share LANG=C.UTF-8
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher" "$XDG_DATA_HOME/orca"
# No sound card here: speech-dispatcher's usual output (PulseAudio) would hang on the first
# utterance, and Orca with it.
printf 'pcm.!default { type null }\nctl.!default { type hw card 0 }\n' > "$HOME/.asoundrc"
printf 'AudioOutputMethod "alsa"\nDefaultModule espeak-ng\nAddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"\n' \
  > "$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf"
# Each utterance reaches the debug file as Orca speaks it.
printf 'from orca import debug\ndebug.debugFile.reconfigure(line_buffering=True)\n' \
  > "$XDG_DATA_HOME/orca/orca-customizations.py"
printf '[General]\nskin=12\nsecurity=0\napplication=19\ncaption=x\n' > "$settings"

"$launcher" --launch-immediately >/dev/null 2>&1 &
log=$work/orca.log
orca --debug-file="$log" >"$work/orca.out" 2>&1 &
for _ in $(seq 200); do grep -aq "SPEECH OUTPUT" "$log" 2>/dev/null && break; sleep 0.1; done
grep -aq "SPEECH OUTPUT" "$log" 2>/dev/null || { echo "FAIL: Orca did not start"; tail "$work/orca.out"; exit 1; }

# The clock stands still at the same second at every start, the timers' own clock runs. A
# sanitized build lets the clock's library load before its own runtime.
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0" \
  LD_PRELOAD=$faketime FAKETIME="2026-12-31 12:00:00" FAKETIME_DONT_FAKE_MONOTONIC=1 TZ=UTC \
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 QT_QPA_PLATFORM=xcb \
  "$tarvel" >"$work/game.log" 2>&1 &
id=$(window_named "версия 1.2") || { echo "FAIL: the main window did not appear"; cat "$work/game.log"; exit 1; }
TARVEL_WINDOW=$id /usr/bin/python3 "$here/orca-speech.py" "$log" "$@"
