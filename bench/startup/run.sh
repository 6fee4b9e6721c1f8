#!/usr/bin/env bash
# Start-up of the game against the floor of any Qt Widgets window, side by side in one run,
# on a private Xvfb display. A third program, the floor with a menu bar ("menu"), shows what
# a window pays for any text at all. Each program is started RUNS times, alternating; the
# figures are medians of the time from the start of the process to its window's map, expose
# and first drawing, and to the moment the screen stopped changing ("settled": the last
# drawing into any top-level window, the window manager's frame included, before 300 ms
# without any), all from X events, and of its resident memory 300 ms after that.
#
#   bench/startup/run.sh [BUILD_DIR] [RUNS]
#
# WM=openbox runs a window manager on the display (without it, nothing draws frames or title
# bars). BEFORE=PATH adds another build of the game to the rotation ("before"), so that a
# change is measured against what it changes in one run. OPTIONS=LINES adds lines to the
# settings the game finds (the options of the «Игра» tab, say), and KEPT_GAME=FILE gives it a
# kept game to lay out, for a start with the options on.
set -euo pipefail

build=$(realpath "${1:-build}")
runs=${2:-15}
for program in "$build/bench/startwatch" "$build/bench/startup_floor" "$build/tarvel" ${BEFORE:-}; do
  [ -x "$program" ] || { echo "missing $program: build the project first" >&2; exit 2; }
done

work=$(mktemp -d)
trap 'kill "${xvfb:-}" "${wm:-}" 2>/dev/null || true; rm -rf "$work"' EXIT

# A display of our own, so only the programs' own work (and the window manager's) counts.
# Xvfb picks a free display itself and writes its number once it accepts connections.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=:$(cat "$work/display")
if [ -n "${WM:-}" ]; then
  "$WM" >/dev/null 2>&1 &
  wm=$!
  sleep 1
fi

# A private, prebuilt font cache: a cache rebuild in the middle of a run would otherwise
# land in one program's figure at random.
export XDG_CACHE_HOME=$work/cache
fc-cache >/dev/null 2>&1 || true
# Settings that already exist, so that the game shows no first-run message.
export XDG_CONFIG_HOME=$work/config HOME=$work
mkdir -p "$XDG_CONFIG_HOME/Ombrelux"
printf '[General]\nskin=12\nsecurity=0\napplication=19\ncaption=x\n%s' "${OPTIONS:-}" \
  > "$XDG_CONFIG_HOME/Ombrelux/Tarvel1.2.conf"
export XDG_DATA_HOME=$work/data
if [ -n "${KEPT_GAME:-}" ]; then
  mkdir -p "$XDG_DATA_HOME/Ombrelux/Tarvel1.2"
  cp "$KEPT_GAME" "$XDG_DATA_HOME/Ombrelux/Tarvel1.2/game"
fi
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

names=(floor menu game)
commands=("$build/bench/startup_floor" "$build/bench/startup_floor --menu" "$build/tarvel")
if [ -n "${BEFORE:-}" ]; then
  names+=(before)
  commands+=("$BEFORE")
fi

# One untimed start of each warms the disk cache.
for command in "${commands[@]}"; do
  # shellcheck disable=SC2086
  "$build/bench/startwatch" 0 300 $command >/dev/null
done
for name in "${names[@]}"; do : > "$work/$name"; done
for _ in $(seq "$runs"); do
  for i in "${!names[@]}"; do
    # shellcheck disable=SC2086
    "$build/bench/startwatch" 300 300 ${commands[$i]} >> "$work/${names[$i]}"
  done
done

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
column() { awk -v c="$2" '{ print $c }' "$1" | median; }

printf '%-8s %10s %10s %10s %10s %10s\n' program map_ms expose_ms paint_ms settled_ms rss_mib
for name in "${names[@]}"; do
  printf '%-8s %10s %10s %10s %10s %10s\n' "$name" "$(column "$work/$name" 1)" \
    "$(column "$work/$name" 2)" "$(column "$work/$name" 3)" "$(column "$work/$name" 4)" \
    "$(awk -v k="$(column "$work/$name" 5)" 'BEGIN { printf "%.1f", k / 1024 }')"
done
for name in "${names[@]:2}"; do
  awk -v n="$name" -v f="$(column "$work/floor" 3)" -v g="$(column "$work/$name" 3)" \
    -v fs="$(column "$work/floor" 4)" -v gs="$(column "$work/$name" 4)" \
    -v fr="$(column "$work/floor" 5)" -v gr="$(column "$work/$name" 5)" \
    'BEGIN { printf "%s/floor: first paint %.2fx, settled %.2fx; resident memory above the floor: %.1f MiB\n", n, g / f, gs / fs, (gr - fr) / 1024 }'
done
