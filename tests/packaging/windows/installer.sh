#!/usr/bin/env bash
# The installer under Wine, silently, for the player alone and for all users: every file of the
# portable folder installed, a Start-menu entry named in the installer's language, the game started from its installed place
# (first-run message, table, help from F1 with another working folder), then the uninstaller:
# no installed file, entry or uninstall record left, the player's settings kept.
# Skips (exit 77) where Xvfb, openbox or xdotool is missing.
#
#   installer.sh SETUP_EXE ZIP
set -u
setup=$(realpath "$1") zip=$(realpath "$2")
. "$(dirname "$0")/../../ui/xsession.sh"
needs Xvfb openbox xdotool xprop wine unzip
: "${WINEPREFIX:?the Wine prefix the build uses}"
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
start_display wm
status=0
fail() { echo "FAIL: $*"; status=1; }

unzip -Z1 "$zip" | grep -v '/$' | sed 's|^[^/]*/||' | sort > "$work/packed"
uninstall_key='Software\Microsoft\Windows\CurrentVersion\Uninstall\Tarvel'
settings_key='HKCU\Software\Ombrelux\Tarvel1.2'

reg_value() {  # reg_value KEY NAME: the data of a REG_SZ value, empty when missing
  wine reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' | sed -n "s/^ *$2 *REG_SZ *//p"
}

# The entry is named in the installer's language: English here, where Wine reads the C locale
# as an English Windows; a Russian Windows (or any other) gets «Тарвель».
shortcuts() { find "$WINEPREFIX/drive_c" \( -name 'Tarvel.lnk' -o -name 'Тарвель.lnk' \) 2>/dev/null; }

# plays_from DIR: the installed game starts from another folder, shows its first-run message,
# then its table, and opens its help on F1.
plays_from() {
  mkdir -p "$work/elsewhere"
  (cd "$work/elsewhere" && exec wine "$1/tarvel.exe" >/dev/null 2>&1) &
  local pid=$! ok=0 id
  if id=$(window_named 'Пасьянс "Тарвель"'); then
    xdotool windowfocus --sync "$id" 2>/dev/null; xdotool key Return
    if id=$(window_named "версия 1.2"); then
      xdotool windowfocus --sync "$id" 2>/dev/null; xdotool key F1
      window_named "Справка: Правила игры" >/dev/null && ok=1 || echo "no help window"
    else
      echo "no table after the first-run message"
    fi
  else
    echo "no first-run message"
  fi
  wineserver -k; wait "$pid" 2>/dev/null
  [ $ok -eq 1 ]
}

for mode in CurrentUser AllUsers; do
  [ $mode = CurrentUser ] && root=HKCU || root=HKLM
  wine reg delete 'HKCU\Software\Ombrelux' /f >/dev/null 2>&1
  wine "$setup" /S /$mode || fail "$mode: the installer failed"
  place=$(reg_value "$root\\$uninstall_key" InstallLocation)
  [ -n "$place" ] || { fail "$mode: no uninstall record under $root"; continue; }
  dir=$(winepath -u "$place" 2>/dev/null)
  echo "$mode: installed in $place"
  (cd "$dir" && find . -type f | sed 's|^\./||' | grep -vx uninstall.exe | sort) > "$work/installed"
  diff "$work/packed" "$work/installed" >/dev/null ||
    fail "$mode: installed files differ from the zip: $(diff "$work/packed" "$work/installed" | tr '\n' ' ')"
  [ -n "$(shortcuts)" ] || fail "$mode: no Start-menu entry"
  [ "$(shortcuts | sed 's|.*/||')" = Tarvel.lnk ] ||
    fail "$mode: the English installer's entry is $(shortcuts | sed 's|.*/||')"
  [ "$(reg_value "$root\\$uninstall_key" DisplayName)" = Tarvel ] ||
    fail "$mode: the English installer's uninstall record is named otherwise"
  plays_from "$dir" || fail "$mode: the installed game did not play"
  wine reg query "$settings_key" >/dev/null 2>&1 || fail "$mode: the game wrote no settings"

  uninstaller=$(reg_value "$root\\$uninstall_key" QuietUninstallString)
  wine "$dir/uninstall.exe" /S /$mode || fail "$mode: the uninstaller failed"
  # The uninstaller runs a copy of itself from the temporary folder and returns at once.
  for _ in $(seq 150); do [ -e "$dir" ] || break; sleep 0.2; done
  [ ! -e "$dir" ] || fail "$mode: left behind: $(cd "$dir" && find . | tr '\n' ' ')"
  [ -z "$(shortcuts)" ] || fail "$mode: the Start-menu entry is still there"
  [ -z "$(reg_value "$root\\$uninstall_key" DisplayName)" ] || fail "$mode: the uninstall record stays"
  [ -n "$uninstaller" ] || fail "$mode: no quiet uninstall command recorded"
  wine reg query "$settings_key" >/dev/null 2>&1 || fail "$mode: the uninstaller removed the settings"
done
exit $status
