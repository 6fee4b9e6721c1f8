#!/usr/bin/env bash
# The game's language under Wine, which takes the Windows language from the locale: the main
# window's title as the X server has it (_NET_WM_NAME) and the help F1 opens, Russian on a
# Russian Windows and under C.UTF-8, English on an English one (en_US, en_GB), the language
# option in the registry above the Windows language. The locales are compiled for the test.
# Skips (exit 77) where Xvfb, openbox, xdotool or localedef is missing.
#
#   language.sh TARVEL_EXE
set -u
game=$(realpath "$1")
. "$(dirname "$0")/../../ui/xsession.sh"
needs Xvfb openbox xdotool xprop wine localedef
: "${WINEPREFIX:?the Wine prefix the build uses}"
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
start_display wm
compile_locales ru_RU.UTF-8 en_US.UTF-8 en_GB.UTF-8
unset LC_ALL LC_MESSAGES LANGUAGE
key='HKCU\Software\Ombrelux\Tarvel1.2'
russian='Пасьянс "Тарвель" (версия 1.2) |Справка: '
english='Tarvel Patience (version 1.2) |Help: '
failures=0

# owned_window GLOB: a window of the game's that the application's window owns (the main
# window) with a title matching GLOB. Wine titles a window of its own with
# another's title for a moment as it makes it, so the owner tells them apart, not the title.
# Up to 30 s: the first start under another locale rewrites the prefix's locale settings.
owned_window() {
  local id
  for _ in $(seq 300); do
    for id in $(xdotool search --onlyvisible --class tarvel.exe 2>/dev/null); do
      xprop -id "$id" WM_TRANSIENT_FOR 2>/dev/null | grep -q 'window id' &&
        [[ $(window_text "$id" _NET_WM_NAME) == $1 ]] && { echo "$id"; return 0; }
    done
    sleep 0.1
  done
  return 1
}

# seen_under LOCALE OPTION: "title|help" as the game shows them under Wine started in LOCALE,
# with the language option OPTION (none for "-"): the main window's title, and the help
# window's title after F1 up to its topic.
seen_under() {
  wineserver -k 2>/dev/null
  wine reg delete "$key" /f >/dev/null 2>&1
  wine reg add "$key" /v skin /t REG_DWORD /d 12 /f >/dev/null
  wine reg add "$key" /v application /t REG_DWORD /d 19 /f >/dev/null
  wine reg add "$key" /v security /t REG_DWORD /d 0 /f >/dev/null
  wine reg add "$key" /v caption /t REG_SZ /d x /f >/dev/null
  [ "$2" = - ] || wine reg add "$key" /v language /t REG_SZ /d "$2" /f >/dev/null
  wine "$game" >/dev/null 2>&1 &
  local pid=$! main title help
  if main=$(owned_window '* 1.2) '); then
    title=$(window_text "$main" _NET_WM_NAME)
    xdotool windowfocus --sync "$main" 2>/dev/null; xdotool key F1
    help=$(window_named 'Справка: |Help: ') && help=$(window_text "$help" _NET_WM_NAME | sed 's/: .*/: /')
    echo "$title|${help:-no help}"
  fi
  wineserver -k; wait "$pid" 2>/dev/null
}

expect() {  # locale, option, what is seen
  local got
  got=$(LANG=$1 seen_under "$1" "$2")
  if [ "$got" != "$3" ]; then
    echo "FAIL: LANG $1, option $2: seen '$got', not '$3'"
    failures=$((failures + 1))
  fi
}

expect C.UTF-8 - "$russian"
expect ru_RU.UTF-8 - "$russian"
expect en_US.UTF-8 - "$english"
expect en_GB.UTF-8 - "$english"
expect ru_RU.UTF-8 en "$english"
expect en_US.UTF-8 ru "$russian"

[ $failures -eq 0 ] && echo "PASS: the game's language under six Windows starts"
exit $((failures > 0))
