#!/usr/bin/env bash
# Start-up of the game against the floor of any Qt Widgets window, side by side in one run,
# on a private Xvfb display. A third program, the floor with a menu bar ("menu"), shows what
# a window pays for any text at all. Each program is started RUNS times, alternating; the figures are
# medians of the time from the start of the process to its window's map, expose and first
# drawing (from X events), and of its resident memory 300 ms after that drawing.
#
#   bench/startup/run.sh [BUILD_DIR] [RUNS]
set -euo pipefail

build=$(realpath "${1:-build}")
runs=${2:-15}
for program in "$build/bench/startwatch" "$build/bench/startup_floor" "$build/tarvel"; do
  [ -x "$program" ] || { echo "missing $program: build the project first" >&2; exit 2; }
done

work=$(mktemp -d)
trap 'kill "${xvfb:-}" 2>/dev/null || true; rm -rf "$work"' EXIT

# A display of our own, free of any window manager, so only the programs' own work counts.
# Xvfb picks a free display itself and writes its number once it accepts connections.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=:$(cat "$work/display")

# A private, prebuilt font cache: a cache rebuild in the middle of a run would otherwise
# land in one program's figure at random.
export XDG_CACHE_HOME=$work/cache
fc-cache >/dev/null 2>&1 || true
# Settings that already exist, so that the game shows no first-run message.
export XDG_CONFIG_HOME=$work/config HOME=$work
mkdir -p "$XDG_CONFIG_HOME/Ombrelux"
printf '[General]\nskin=12\nsecurity=0\napplication=19\ncaption=x\n' \
  > "$XDG_CONFIG_HOME/Ombrelux/Tarvel1.2.conf"
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

# One untimed start of each warms the disk cache.
"$build/bench/startwatch" 0 "$build/bench/startup_floor" >/dev/null
"$build/bench/startwatch" 0 "$build/tarvel" >/dev/null

: > "$work/floor" ; : > "$work/menu" ; : > "$work/game"
for _ in $(seq "$runs"); do
  "$build/bench/startwatch" 300 "$build/bench/startup_floor" >> "$work/floor"
  "$build/bench/startwatch" 300 "$build/bench/startup_floor" --menu >> "$work/menu"
  "$build/bench/startwatch" 300 "$build/tarvel" >> "$work/game"
done

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
column() { awk -v c="$2" '{ print $c }' "$1" | median; }

printf '%-8s %10s %10s %10s %10s\n' program map_ms expose_ms paint_ms rss_mib
for name in floor menu game; do
  printf '%-8s %10s %10s %10s %10s\n' "$name" "$(column "$work/$name" 1)" \
    "$(column "$work/$name" 2)" "$(column "$work/$name" 3)" \
    "$(awk -v k="$(column "$work/$name" 4)" 'BEGIN { printf "%.1f", k / 1024 }')"
done
awk -v f="$(column "$work/floor" 3)" -v g="$(column "$work/game" 3)" \
  -v fr="$(column "$work/floor" 4)" -v gr="$(column "$work/game" 4)" \
  'BEGIN { printf "game/floor first paint: %.2fx; resident memory above the floor: %.1f MiB\n", g / f, (gr - fr) / 1024 }'
