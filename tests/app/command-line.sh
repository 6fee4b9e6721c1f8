#!/usr/bin/env bash
# The real program as a user runs it from a terminal: --help and --version print and end with
# 0 without any display; an unknown option, an argument or a bad deal number is refused with
# exit code 2, with a display or a platform of Qt's, which then takes its own options first, and
# without either.
set -u
tarvel=$1
. "$(dirname "$0")/../ui/xsession.sh"
passed=0 failed=0

expect() {  # name, expected exit code, text the output must hold, command...
  local name=$1 code=$2 text=$3
  shift 3
  local out rc
  out=$("$@" 2>&1)
  rc=$?
  if [ "$rc" -eq "$code" ] && [[ $out == *"$text"* ]]; then
    passed=$((passed + 1))
  else
    echo "FAIL: $name: exit code $rc, printed: $out"
    failed=$((failed + 1))
  fi
}

export XDG_RUNTIME_DIR=$(mktemp -d)
# No stored language option: the locale alone chooses.
export XDG_CONFIG_HOME=$XDG_RUNTIME_DIR/config
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
work=$XDG_RUNTIME_DIR
needs localedef
no_display=(env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_SESSION_TYPE -u QT_QPA_PLATFORM)
expect "help without a display" 0 "Usage: " "${no_display[@]}" "$tarvel" --help
expect "help with Qt's options" 0 "-platform" env QT_QPA_PLATFORM=offscreen "$tarvel" --help-all
expect "version without a display" 0 "tarvel 1.2" "${no_display[@]}" "$tarvel" --version
expect "a Qt option and the version" 0 "tarvel 1.2" "$tarvel" -platform offscreen -v
expect "an unknown option" 2 "Unknown option 'bogus'" "$tarvel" -platform offscreen --bogus
expect "an argument" 2 "Unexpected argument 'x'" env QT_QPA_PLATFORM=offscreen "$tarvel" x
expect "Qt's options taken first" 2 "Unknown option 'bogus'" \
  env QT_QPA_PLATFORM=offscreen "$tarvel" -style fusion -reverse --bogus
expect "an unknown option without a display" 2 "Unknown option 'bogus'" \
  "${no_display[@]}" "$tarvel" --bogus
expect "an argument without a display" 2 "Unexpected argument 'x'" "${no_display[@]}" "$tarvel" x
expect "a bad deal number without a display" 2 "bad deal number '12/'" \
  env -u DISPLAY -u WAYLAND_DISPLAY "$tarvel" --deal 12/

# The help in the locale's language: Russian's (the texts' own) byte for byte under the C,
# C.UTF-8, POSIX and Russian locales and without one, English under an English locale; real
# locales, compiled for the test.
unset LC_ALL LC_MESSAGES LANGUAGE
compile_locales C.UTF-8 ru_RU.UTF-8 en_US.UTF-8
russian_help=$(env -u LANG "${no_display[@]}" "$tarvel" --help)
for locale in C C.UTF-8 POSIX ru_RU.UTF-8; do
  expect "the help under $locale" 0 "$russian_help" env LANG=$locale "${no_display[@]}" \
    "$tarvel" --help
done
expect "the Russian help names the Russian menu" 0 "(Игра →" \
  env -u LANG "${no_display[@]}" "$tarvel" --help
expect "the English help names the English menu" 0 "(Game →" \
  env LANG=en_US.UTF-8 "${no_display[@]}" "$tarvel" --help
expect "a refusal under English" 2 "Unexpected argument 'x'" \
  env LANG=en_US.UTF-8 "${no_display[@]}" "$tarvel" x
mkdir -p "$XDG_CONFIG_HOME/Ombrelux"
printf '[General]\nlanguage=en\n' >"$XDG_CONFIG_HOME/Ombrelux/Tarvel1.2.conf"
expect "English chosen under a Russian locale" 0 "(Game →" \
  env LANG=ru_RU.UTF-8 "${no_display[@]}" "$tarvel" --help

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
