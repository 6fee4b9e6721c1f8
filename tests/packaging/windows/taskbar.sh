#!/usr/bin/env bash
# The game's taskbar button under Wine, as the Windows shell sees it (taskbar-buttons: which
# windows get a button, their text, minimised or not) and its icon as Wine gives it to the X
# taskbar: one button, of the application's window, never of the main window; the game's title
# and icon while it is active, the disguise's while it is inactive or minimised with the
# disguise on, the game's own throughout with it off. The button's clicks minimise and restore.
# Skips (exit 77) where Xvfb, openbox or xdotool is missing.
#
#   taskbar.sh TARVEL_EXE TASKBAR_BUTTONS_EXE
set -u
game=$(realpath "$1") probe=$(realpath "$2")
. "$(dirname "$0")/../../ui/xsession.sh"
needs Xvfb openbox xdotool xprop wine md5sum
: "${WINEPREFIX:?the Wine prefix the build uses}"
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
start_display wm
status=0
fail() { echo "FAIL: $*"; status=1; }

app_title='Пасьянс "Тарвель"'
caption='Budget 2027.xls - Excel'
key='HKCU\Software\Ombrelux\Tarvel1.2'

buttons() { wine "$probe" list | tr -d '\r'; }

# state: "<minimised or shown> <button text>|<icon fingerprint>" of the one button, after
# checking that the game has exactly one button and that its main window is owned.
state() {
  local list count
  list=$(buttons)
  count=$(grep -c '^button' <<< "$list")
  [ "$count" -eq 1 ] || { echo "$count buttons: $list"; return; }
  grep -q $'^owned\t.*\t'"$app_title (версия 1.2)" <<< "$list" ||
    grep -q $'^owned\ticonic' <<< "$list" || echo "main window not owned: $list"
  local icon=none
  for id in $(xdotool search --class 'tarvel.exe' 2>/dev/null); do
    xprop -id "$id" _NET_WM_STATE 2>/dev/null | grep -q SKIP_TASKBAR && continue
    icon=$(xprop -id "$id" -notype _NET_WM_ICON 2>/dev/null | md5sum | cut -c1-8)
  done
  grep '^button' <<< "$list" | cut -f2,3 | tr '\t' ' ' | tr -d '\n'
  echo "|$icon"
}

expect() {  # expect WHAT STATE TEXT ICON
  local seen
  for _ in $(seq 30); do
    seen=$(state)
    [ "$seen" = "$2 $3|$4" ] && { echo "$1: $seen"; return; }
    sleep 0.2
  done
  fail "$1: expected '$2 $3|$4', saw '$seen'"
}

play() {  # play SECURITY: one game with the disguise on (1) or off (0)
  wine reg add "$key" /v skin /t REG_DWORD /d 7 /f >/dev/null
  wine reg add "$key" /v application /t REG_DWORD /d 7 /f >/dev/null
  wine reg add "$key" /v security /t REG_DWORD /d "$1" /f >/dev/null
  wine reg add "$key" /v caption /t REG_SZ /d "$caption" /f >/dev/null
  wine "$game" >/dev/null 2>&1 &
  local pid=$! main seen
  main=$(window_named "версия 1.2") || { fail "no main window"; wineserver -k; return; }
  xdotool windowactivate --sync "$main" 2>/dev/null
  sleep 1
  own_icon=$(state | cut -d'|' -f2)
  expect "active" shown "$app_title" "$own_icon"
  [ "$1" = 1 ] && { away_text=$caption; away_icon=other; } || { away_text=$app_title; away_icon=$own_icon; }

  # Another program takes the activation for a while; Wine may take a moment to start it.
  wine "$probe" away 6 &
  local away=$!
  if [ "$1" = 1 ]; then
    for _ in $(seq 40); do
      seen=$(state)
      [ "${seen%|*}" = "shown $caption" ] && [ "${seen#*|}" != "$own_icon" ] && break
      sleep 0.2
    done
    [ "${seen%|*}" = "shown $caption" ] && [ "${seen#*|}" != "$own_icon" ] &&
      echo "inactive: $seen" || fail "inactive, disguised: saw '$seen'"
    disguise_icon=${seen#*|}
  else
    sleep 3
    expect "inactive" shown "$app_title" "$own_icon"
    disguise_icon=$own_icon
  fi
  kill $away 2>/dev/null; wait $away 2>/dev/null
  xdotool windowactivate --sync "$main" 2>/dev/null
  expect "active again" shown "$app_title" "$own_icon"

  wine "$probe" minimise
  expect "minimised" iconic "$away_text" "$disguise_icon"
  wine "$probe" restore
  expect "restored" shown "$app_title" "$own_icon"
  wineserver -k
  wait "$pid" 2>/dev/null
}

echo "disguise on:"; play 1
echo "disguise off:"; play 0
exit $status
