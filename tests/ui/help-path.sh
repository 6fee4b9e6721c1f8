#!/usr/bin/env bash
# The real program on a real X server, copied with its help file into a folder whose path has
# blanks and Cyrillic letters and started from another working directory: F1 opens the rules
# from the help file beside it. Without the help file, F1 opens the help window telling so.
# Skips (exit 77) where Xvfb or xdotool is missing.
set -u
tarvel=$1
. "$(dirname "$0")/xsession.sh"
needs Xvfb xdotool
start_display
printf '[General]\nskin=12\nsecurity=0\napplication=19\ncaption=x\n' > "$settings"

folder="$work/Мои игры/Пасьянс Тарвель 1.2"
mkdir -p "$folder"
cp "$tarvel" "$folder/tarvel"
cp "$(dirname "$tarvel")/HlpTarvel.hlp" "$folder/"
failures=0

expect_help() {  # title, what
  help_opens "$folder/tarvel" "$1" || { echo "FAIL: $2"; failures=$((failures + 1)); }
}

expect_help "Справка: Правила игры" "help file beside the program"
rm "$folder/HlpTarvel.hlp"
expect_help "Справка: Файл справки не найден" "no help file"

[ $failures -eq 0 ] && echo "2 passed, 0 failed"
exit $((failures > 0))
