#!/usr/bin/env bash
# The installer under Wine, silently, for the player alone and for all users on an English
# Windows, and for the player alone on a Russian one: every file of the portable folder
# installed, a Start-menu entry and an uninstall record named in the installer's language, the
# game started from its installed place (first-run message, table, help from F1 with another
# working folder; in Russian on both Windows, which the game does not translate for C), then
# the uninstaller: no installed file, entry or uninstall record left, the player's settings kept.
# Skips (exit 77) where Xvfb, openbox, xdotool or localedef is missing.
#
#   installer.sh SETUP_EXE ZIP
set -u
setup=$(realpath "$1") zip=$(realpath "$2")
. "$(dirname "$0")/../../ui/xsession.sh"
needs Xvfb openbox xdotool xprop wine unzip localedef iconv
: "${WINEPREFIX:?the Wine prefix the build uses}"
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
start_display wm
status=0
fail() { echo "FAIL: $*"; status=1; }

unzip -Z1 "$zip" | grep -v '/$' | sed 's|^[^/]*/||' | LC_ALL=C sort > "$work/packed"
uninstall_key='Software\Microsoft\Windows\CurrentVersion\Uninstall\Tarvel'
settings_key='HKCU\Software\Ombrelux\Tarvel1.2'

# reg_value KEY NAME: the data of a REG_SZ value, empty when missing. Read from the key's export
# (UTF-16) rather than from reg query, which writes in the console's code page.
reg_value() {
  rm -f "$work/key.reg"
  wine reg export "$1" "$(winepath -w "$work/key.reg")" /y >/dev/null 2>&1 || return 0
  iconv -f UTF-16 -t UTF-8 "$work/key.reg" | tr -d '\r' |
    sed -n "s/^\"$2\"=\"\(.*\)\"$/\1/p" | sed 's/\\\(.\)/\1/g'
}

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

# installs_and_removes MODE NAME: the installer for MODE (CurrentUser or AllUsers) names its
# entry and uninstall record NAME, the game plays, the uninstaller leaves nothing but settings.
installs_and_removes() {
  local mode=$1 name=$2 root place dir uninstaller
  [ $mode = CurrentUser ] && root=HKCU || root=HKLM
  wine reg delete 'HKCU\Software\Ombrelux' /f >/dev/null 2>&1
  wine "$setup" /S /$mode || fail "$mode: the installer failed"
  place=$(reg_value "$root\\$uninstall_key" InstallLocation)
  [ -n "$place" ] || { fail "$mode: no uninstall record under $root"; return; }
  dir=$(winepath -u "$place" 2>/dev/null)
  echo "$mode, $name: installed in $place"
  (cd "$dir" && find . -type f | sed 's|^\./||' | grep -vx uninstall.exe | LC_ALL=C sort) > "$work/installed"
  diff "$work/packed" "$work/installed" >/dev/null ||
    fail "$mode: installed files differ from the zip: $(diff "$work/packed" "$work/installed" | tr '\n' ' ')"
  [ "$(shortcuts | sed 's|.*/||')" = "$name.lnk" ] ||
    fail "$mode: the Start-menu entry is '$(shortcuts | sed 's|.*/||')', not $name.lnk"
  [ "$(reg_value "$root\\$uninstall_key" DisplayName)" = "$name" ] ||
    fail "$mode: the uninstall record is named '$(reg_value "$root\\$uninstall_key" DisplayName)', not $name"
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
}

# Wine takes the Windows language from the locale: C.UTF-8 is an English Windows. (Under the C
# locale Wine writes the windows' Russian titles as question marks in WM_NAME, where xdotool
# looks for them.)
export LANG=C.UTF-8
unset LC_ALL LC_MESSAGES LANGUAGE
installs_and_removes CurrentUser Tarvel
installs_and_removes AllUsers Tarvel
# A Russian Windows, from a wineserver started under the Russian locale.
compile_locales ru_RU.UTF-8
wineserver -k
export LANG=ru_RU.UTF-8
installs_and_removes CurrentUser Тарвель
wineserver -k
exit $status
