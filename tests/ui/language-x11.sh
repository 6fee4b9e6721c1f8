#!/usr/bin/env bash
# The language of the real program's window as the X server has it, for each locale a player
# may have: the main window's title (_NET_WM_NAME, read with xprop). Russian exactly as before
# under C, POSIX, C.UTF-8, ru_RU.UTF-8 and an unset locale; English under en_US.UTF-8 and
# en_GB.UTF-8; the language option above the locale. The locales are real ones, compiled for the
# test. Skips (exit 77) where Xvfb, xdotool, xprop or localedef is missing.
set -u
tarvel=$1
. "$(dirname "$0")/xsession.sh"
needs Xvfb xdotool xprop localedef
start_display
compile_locales C.UTF-8 ru_RU.UTF-8 en_US.UTF-8 en_GB.UTF-8
russian='Пасьянс "Тарвель" (версия 1.2) '
english='Tarvel Patience (version 1.2) '
failures=0

# title_under OPTION LOCALE: the main window's title when the game starts with that language
# option and LANG (unset for "-"), the other locale variables unset.
title_under() {
  printf '[General]\nskin=12\nsecurity=0\napplication=19\ncaption=x\n%s' "$1" > "$settings"
  if [ "$2" = - ]; then
    env -u LANG -u LC_ALL -u LC_MESSAGES -u LANGUAGE "$tarvel" >/dev/null 2>&1 &
  else
    env -u LC_ALL -u LC_MESSAGES -u LANGUAGE LANG="$2" "$tarvel" >/dev/null 2>&1 &
  fi
  local pid=$! id
  if id=$(window_named "1.2"); then
    window_text "$id" _NET_WM_NAME
  fi
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
}

expect() {  # option, locale, title
  local got
  got=$(title_under "$1" "$2")
  if [ "$got" != "$3" ]; then
    echo "FAIL: option '${1%$'\n'}', LANG $2: the title is '$got', not '$3'"
    failures=$((failures + 1))
  fi
}

for locale in C POSIX C.UTF-8 ru_RU.UTF-8 -; do
  expect "" "$locale" "$russian"
done
for locale in en_US.UTF-8 en_GB.UTF-8; do
  expect "" "$locale" "$english"
done
expect $'language=ru\n' en_US.UTF-8 "$russian"
expect $'language=en\n' C "$english"

[ $failures -eq 0 ] && echo "PASS: the window's language under nine starts"
exit $((failures > 0))
