#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The settings store in the registry, under Wine. Each case clears the game's keys, sets them up
# with Wine's reg, runs settings-probe (a start, or the settings dialog's OK) and checks what the
# probe printed and what the registry holds, looked at from outside: reg query for the types
# and the numbers, reg export for the texts exactly (reg query prints what is not ASCII as '?').
#   registry-cases.sh list                             the names of the cases
#   registry-cases.sh WINE PROBE DEFAULT_PREFIX CASE   runs one case
# The Wine prefix is $WINEPREFIX when set, else DEFAULT_PREFIX.
set -uo pipefail
# Lengths in characters, and the same reading of the texts in every tool.
export LC_ALL=C.UTF-8

readonly current='HKCU\Software\Ombrelux\Tarvel1.2'
readonly maker='HKCU\Software\Ombrelux'
readonly old='HKCU\Software\Pewterix\Tarvel1.0'
readonly oldMaker='HKCU\Software\Pewterix'

readonly offered='Документ1 - Microsoft Word'
readonly migration='message На вашем компьютере уже запускалась более ранняя версия пасьянса.\nВсе настройки будут автоматически перенесены в новую версию.'
# The first-run text's signature is free, but it is two lines, the second with a year. The
# probe prints a line break as the two characters \n.
read -r firstRunPattern <<'END'
^message Игра ''Тарвель v1\.2'' запущена на вашем компьютере впервые\.\\nСпасибо, что хоть вообще ее запустили\.\\n\\n[^\\]+\\n[^\\]*(19|20)[0-9]{2}[^\\]*$
END
readonly firstRun='message <the first-run text>'
# What the probe's fields hold before the store touches them.
readonly stale=('security 1' 'application 7' 'caption stale')

failures=0
fail() {
    printf 'FAIL: %s\n' "$*" >&2
    failures=$((failures + 1))
}

# expect WHAT EXPECTED ACTUAL
expect() {
    if [[ "$2" != "$3" ]]; then
        fail "$1"
        diff <(printf '%s\n' "$2") <(printf '%s\n' "$3") | cut -c 1-300 >&2
    fi
}

lines() {
    if (($# > 0)); then
        printf '%s\n' "$@"
    fi
}

wine_quiet() {
    WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml=' "$wine" "$@"
}

reg() {
    wine_quiet reg "$@" 2>/dev/null | tr -d '\r'
}

present() {
    reg query "$1" >/dev/null
}

# The probe's output, the first-run text replaced by a fixed line once it has been checked.
probe() {
    wine_quiet "$probeProgram" "$@" | sed -E "s/$firstRunPattern/$firstRun/"
}

# The key's values as "name type number", sorted; texts by name and type only.
values() {
    reg query "$1" | awk '$2 ~ /^REG_/ { if ($2 ~ /SZ$/) print $1, $2; else print $1, $2, $3 }' |
        sort
}

# The text value NAME of KEY exactly, as reg export writes it into a file.
exported() {
    local file="$work/export.reg"
    rm -f "$file"
    wine_quiet reg export "$1" "Z:${file//\//\\}" /y >/dev/null 2>&1 || return 1
    iconv -f UTF-16 -t UTF-8 "$file" | tr -d '\r' |
        sed -n -E "s/^\"$2\"=\"(.*)\"\$/\\1/p" | sed -E 's/\\(.)/\1/g'
}

# put KEY NAME TYPE DATA, or put KEY NAME - to delete the value.
put() {
    if [[ "$3" == - ]]; then
        reg delete "$1" /v "$2" /f >/dev/null || fail "reg could not delete $1 $2"
    else
        reg add "$1" /v "$2" /t "$3" /d "$4" /f >/dev/null || fail "reg could not set $1 $2"
    fi
}

# Opens to everyone ("full") or only to reading ("read").
access() {
    wine_quiet "$probeProgram" access "${1#HKCU\\}" "$2" || fail "cannot set the access to $1"
}

# Neither the game's key nor version 1.0's. A key an earlier case left read-only is opened first.
clean() {
    if ! reg delete "$maker" /f >/dev/null && present "$maker"; then
        present "$current" && access "$current" full
        access "$maker" full
        reg delete "$maker" /f >/dev/null
    fi
    reg delete "$oldMaker" /f >/dev/null
    if present "$maker" || present "$oldMaker"; then
        echo "cannot clear the keys of an earlier case" >&2
        exit 1
    fi
}

expect_load() {
    expect "what a start shows and holds" "$(lines "$@")" "$(probe load)"
}

# expect_save SKIN on|off PROGRAM CAPTION, then what the probe holds after it
expect_save() {
    local skin=$1 enabled=$2 program=$3 caption=$4
    shift 4
    expect "what the settings dialog's OK holds" "$(lines "$@")" \
        "$(printf '%s' "$caption" | probe save "$skin" "$enabled" "$program")"
}

expect_values() {
    local key=$1
    shift
    expect "the values of $key" "$(lines "$@" | sort)" "$(values "$key")"
}

# Text as the registry stores a REG_SZ: UTF-16, its bytes in hex.
utf16() {
    printf '%s' "$1" | iconv -t UTF-16LE | od -An -v -tx1 | tr -d ' \n'
}

# The value NAME of the game's key as it is stored: its type number and bytes.
stored() {
    wine_quiet "$probeProgram" bytes "${current#HKCU\\}" "$1"
}

# The caption as reg export shows it, and as it is stored: a REG_SZ (type 1) with its
# terminating zero.
expect_caption() {
    expect "the caption as reg export shows it" "$1" "$(exported "$current" caption)"
    expect "the caption's bytes" "1 $(utf16 "$1")0000" "$(stored caption)"
}

expect_absent() {
    present "$1" && fail "$1 is still there"
}

# ---- Starts ----

case_FirstRun() {
    clean
    expect_load "$firstRun" 'skin 12' 'security 0' 'application 19' "caption $offered"
    expect_values "$current" 'skin REG_DWORD 0xc' 'application REG_DWORD 0x13' \
        'security REG_DWORD 0x0' 'caption REG_SZ'
    expect_caption "$offered"
    expect_load 'skin 12' 'security 0' 'application 19' "caption $offered"
}

case_CarryOverFromVersion10() {
    clean
    put "$old" skin REG_DWORD 7
    expect_load "$migration" "$firstRun" 'skin 7' 'security 0' 'application 19' "caption $offered"
    expect_values "$current" 'skin REG_DWORD 0x7' 'application REG_DWORD 0x13' \
        'security REG_DWORD 0x0' 'caption REG_SZ'
    expect_absent "$old"
    present "$oldMaker" || fail "the maker key of version 1.0 went too"
    expect_load 'skin 7' 'security 0' 'application 19' "caption $offered"
}

case_OldSkinAsText() {
    clean
    put "$old" skin REG_SZ 7
    expect_load "$migration" "$firstRun" 'skin 12' 'security 0' 'application 19' "caption $offered"
    expect_values "$current" 'skin REG_DWORD 0xc' 'application REG_DWORD 0x13' \
        'security REG_DWORD 0x0' 'caption REG_SZ'
    expect_absent "$old"
}

put_current() {
    put "$current" skin REG_DWORD 3
    put "$current" security REG_DWORD 0
    put "$current" application REG_DWORD 4
    put "$current" caption REG_SZ 'Отчёт за квартал'
}

case_BothKeys() {
    clean
    put "$old" skin REG_DWORD 7
    put_current
    expect_load "$migration" 'skin 3' 'security 0' 'application 4' 'caption Отчёт за квартал'
    expect_absent "$old"
}

# read_case 'NAME TYPE DATA' (or 'NAME -': no such value), then what the start holds. The key
# holds skin 3, security 0, application 4, caption "Отчёт за квартал" but for the change, and
# the start leaves it as it was.
read_case() {
    local name type data
    read -r name type data <<<"$1"
    shift
    clean
    put_current
    put "$current" "$name" "$type" "$data"
    local before
    before=$(reg query "$current")
    expect_load "$@"
    expect "the key after the start" "$before" "$(reg query "$current")"
}

case_SkinAsText() {
    read_case 'skin REG_SZ 12' "error Invalid data type for 'skin'" 'skin -1' "${stale[@]}"
}
case_SkinAsFourBinaryBytes() {
    read_case 'skin REG_BINARY 0c000000' "error Invalid data type for 'skin'" 'skin -1' \
        "${stale[@]}"
}
case_SkinMissing() {
    read_case 'skin -' "error Failed to get data for 'skin'" 'skin -1' "${stale[@]}"
}
case_SecurityAsText() {
    read_case 'security REG_SZ true' "error Invalid data type for 'security'" 'skin 3' \
        "${stale[@]}"
}
case_SecurityStoredAs5() {
    read_case 'security REG_DWORD 5' 'skin 3' 'security 1' 'application 4' \
        'caption Отчёт за квартал'
}
case_ApplicationMissing() {
    read_case 'application -' "error Failed to get data for 'application'" 'skin 3' \
        'security 0' 'application 7' 'caption stale'
}
case_ApplicationAllBitsSet() {
    read_case 'application REG_DWORD 4294967295' 'skin 3' 'security 0' 'application -1' \
        'caption Отчёт за квартал'
}
case_CaptionAsDword() {
    read_case 'caption REG_DWORD 5' "error Invalid data type for 'caption'" 'skin 3' \
        'security 0' 'application 4' 'caption stale'
}
case_CaptionExpandableTakenAsStored() {
    read_case 'caption REG_EXPAND_SZ %USERPROFILE%\Книга1' 'skin 3' 'security 0' 'application 4' \
        'caption %USERPROFILE%\\Книга1'
}
case_CaptionMissing() {
    read_case 'caption -' 'skin 3' 'security 0' 'application 4' 'caption '
}

# ---- The settings dialog's OK ----

case_SaveDisguiseOff() {
    clean
    probe load >/dev/null
    expect_save 5 off -1 "$offered" 'skin 5' 'security 0' 'application -1' "caption $offered"
    expect_values "$current" 'skin REG_DWORD 0x5' 'application REG_DWORD 0xffffffff' \
        'security REG_DWORD 0x0' 'caption REG_SZ'
    expect_caption "$offered"
    expect_load 'skin 5' 'security 0' 'application -1' "caption $offered"
}

case_SaveDisguiseOnProgram7() {
    clean
    probe load >/dev/null
    expect_save 21 on 7 'Книга1' 'skin 21' 'security 1' 'application 7' 'caption Книга1'
    expect_values "$current" 'skin REG_DWORD 0x15' 'application REG_DWORD 0x7' \
        'security REG_DWORD 0x1' 'caption REG_SZ'
    expect_caption 'Книга1'
    expect_load 'skin 21' 'security 1' 'application 7' 'caption Книга1'
}

# The options of the «Игра» tab: stored as REG_DWORD beside the four values once chosen, and
# written again, switched off, once they are there.
case_SaveOptionsAsDwords() {
    clean
    probe load >/dev/null
    expect "what the OK holds with every option on" \
        "$(lines 'skin 5' 'security 0' 'application -1' "caption $offered" 'tableScaling 1' \
            'undoSteps 0' 'resumeGame 1' 'showVerdict 1' 'winnableOnly 1')" \
        "$(printf '%s' "$offered" |
            probe save 5 off -1 tableScaling,undoSteps,resumeGame,showVerdict,winnableOnly)"
    expect_values "$current" 'skin REG_DWORD 0x5' 'application REG_DWORD 0xffffffff' \
        'security REG_DWORD 0x0' 'caption REG_SZ' 'tableScaling REG_DWORD 0x1' \
        'undoSteps REG_DWORD 0x0' 'resumeGame REG_DWORD 0x1' 'showVerdict REG_DWORD 0x1' \
        'winnableOnly REG_DWORD 0x1'
    expect_load 'skin 5' 'security 0' 'application -1' "caption $offered" 'tableScaling 1' \
        'undoSteps 0' 'resumeGame 1' 'showVerdict 1' 'winnableOnly 1'
    expect_save 5 off -1 "$offered" 'skin 5' 'security 0' 'application -1' "caption $offered"
    expect_values "$current" 'skin REG_DWORD 0x5' 'application REG_DWORD 0xffffffff' \
        'security REG_DWORD 0x0' 'caption REG_SZ' 'tableScaling REG_DWORD 0x0' \
        'undoSteps REG_DWORD 0x1' 'resumeGame REG_DWORD 0x0' 'showVerdict REG_DWORD 0x0' \
        'winnableOnly REG_DWORD 0x0'
}

# An option chosen alone joins the four values alone: the others stay away until chosen.
case_SaveOneOptionAlone() {
    clean
    probe load >/dev/null
    expect "what the OK holds with winnable deals only" \
        "$(lines 'skin 5' 'security 0' 'application -1' "caption $offered" 'winnableOnly 1')" \
        "$(printf '%s' "$offered" | probe save 5 off -1 winnableOnly)"
    expect_values "$current" 'skin REG_DWORD 0x5' 'application REG_DWORD 0xffffffff' \
        'security REG_DWORD 0x0' 'caption REG_SZ' 'winnableOnly REG_DWORD 0x1'
}

# A damaged option says so and takes its default; the other values load.
case_DamagedOptions() {
    clean
    put_current
    put "$current" tableScaling REG_SZ yes
    put "$current" undoSteps REG_DWORD 0
    put "$current" resumeGame REG_DWORD 7
    put "$current" showVerdict REG_DWORD 1
    put "$current" winnableOnly REG_BINARY 01000000
    expect_load "message Invalid data type for 'tableScaling'" \
        "message Invalid data type for 'resumeGame'" \
        "message Invalid data type for 'winnableOnly'" 'skin 3' 'security 0' 'application 4' \
        'caption Отчёт за квартал' 'undoSteps 0' 'showVerdict 1'
}

# The language: a REG_SZ beside the four values once chosen, written again once it is there,
# the desktop's as the empty text.
case_SaveLanguageAsText() {
    clean
    probe load >/dev/null
    expect_save 5 off -1 "$offered" 'skin 5' 'security 0' 'application -1' "caption $offered"
    expect_values "$current" 'skin REG_DWORD 0x5' 'application REG_DWORD 0xffffffff' \
        'security REG_DWORD 0x0' 'caption REG_SZ'
    expect "what the OK holds with English chosen" \
        "$(lines 'skin 5' 'security 0' 'application -1' "caption $offered" 'language en')" \
        "$(printf '%s' "$offered" | probe save 5 off -1 language=en)"
    expect_values "$current" 'skin REG_DWORD 0x5' 'application REG_DWORD 0xffffffff' \
        'security REG_DWORD 0x0' 'caption REG_SZ' 'language REG_SZ'
    expect "the language's bytes" "1 $(utf16 en)0000" "$(stored language)"
    expect_load 'skin 5' 'security 0' 'application -1' "caption $offered" 'language en'
    expect_save 5 off -1 "$offered" 'skin 5' 'security 0' 'application -1' "caption $offered"
    expect "the desktop's language, still there" "1 0000" "$(stored language)"
}

# A damaged language says so and leaves the desktop's; the options beside it load.
case_DamagedLanguage() {
    local value
    for value in 'REG_SZ ru' 'REG_SZ de' 'REG_SZ EN' 'REG_DWORD 1' 'REG_BINARY 656e'; do
        clean
        put_current
        put "$current" showVerdict REG_DWORD 1
        put "$current" language $value
        if [[ "$value" == 'REG_SZ ru' ]]; then
            expect_load 'skin 3' 'security 0' 'application 4' 'caption Отчёт за квартал' \
                'showVerdict 1' 'language ru'
        else
            expect_load "message Invalid data type for 'language'" 'skin 3' 'security 0' \
                'application 4' 'caption Отчёт за квартал' 'showVerdict 1'
        fi
    done
}

# A save without a start before it makes the key.
case_SaveMakesTheKey() {
    clean
    expect_save 2 on 0 'a "quoted" C:\path' 'skin 2' 'security 1' 'application 0' \
        'caption a "quoted" C:\\path'
    expect_values "$current" 'skin REG_DWORD 0x2' 'application REG_DWORD 0x0' \
        'security REG_DWORD 0x1' 'caption REG_SZ'
    expect_caption 'a "quoted" C:\path'
}

case_HugeCaption() {
    local huge
    huge=$(printf 'Отчёт-0123%.0s' $(seq 10000))
    ((${#huge} == 100000)) || fail "the caption is ${#huge} characters long"
    clean
    expect_save 3 on 4 "$huge" 'skin 3' 'security 1' 'application 4' "caption $huge"
    expect_caption "$huge"
    expect_load 'skin 3' 'security 1' 'application 4' "caption $huge"
}

# Stored whole, read up to the zero, as any C string the caption ends up in.
case_CaptionEndsAtItsFirstZero() {
    clean
    expect "what the settings dialog's OK holds" \
        "$(lines 'skin 3' 'security 1' 'application 4' 'caption before\x00after')" \
        "$(printf 'before\0after' | probe save 3 on 4)"
    expect "the caption's bytes" "1 $(utf16 before)0000$(utf16 after)0000" "$(stored caption)"
    expect_load 'skin 3' 'security 1' 'application 4' 'caption before'
}

# ---- Keys that cannot be written ----

case_SaveIntoReadOnlyKey() {
    clean
    probe load >/dev/null
    access "$current" read
    local before
    before=$(reg query "$current")
    expect_save 21 on 3 'new' "error Failed to set data for 'skin'" 'skin 21' "${stale[@]}"
    expect "the read-only key after the save" "$before" "$(reg query "$current")"
    expect_load 'skin 12' 'security 0' 'application 19' "caption $offered"
}

# A first run that cannot make its key keeps version 1.0's key for the next start. Wine lets a
# key be made under a maker key that only may be read, but never a lasting key under one that
# lives in memory only.
case_FirstRunCannotMakeTheKey() {
    clean
    put "$old" skin REG_DWORD 7
    wine_quiet "$probeProgram" volatile "${maker#HKCU\\}" || fail "cannot make $maker volatile"
    expect_load "$migration" 'error Failed to create key SOFTWARE\\Ombrelux\\Tarvel1.2' \
        'skin 7' "${stale[@]}"
    expect_absent "$current"
    expect_values "$old" 'skin REG_DWORD 0x7'
    expect_save 5 off -1 'x' "error Failed to set data for 'skin'" 'skin 5' "${stale[@]}"
    expect_absent "$current"

    reg delete "$maker" /f >/dev/null
    expect_load "$migration" "$firstRun" 'skin 7' 'security 0' 'application 19' "caption $offered"
    expect_absent "$old"
}

# ---- The window's placement, stored as the game ends ----

case_PlacementStoredAsDwords() {
    clean
    put_current
    expect "what storing the placement shows" "" "$(probe place 1280 1000 1)"
    expect_values "$current" 'skin REG_DWORD 0x3' 'security REG_DWORD 0x0' \
        'application REG_DWORD 0x4' 'caption REG_SZ' 'windowWidth REG_DWORD 0x500' \
        'windowHeight REG_DWORD 0x3e8' 'windowMaximised REG_DWORD 0x1'
    expect "the placement a start reads" 'window 1280 1000 1' "$(probe placement)"
}

# A value of another type takes its default; the others are read.
case_PlacementDamaged() {
    clean
    put_current
    put "$current" windowWidth REG_SZ 1280
    put "$current" windowHeight REG_DWORD 700
    put "$current" windowMaximised REG_BINARY 01000000
    expect "the placement a start reads" 'window 0 700 0' "$(probe placement)"
    expect_load 'skin 3' 'security 0' 'application 4' 'caption Отчёт за квартал'
}

case_PlacementMakesNoKey() {
    clean
    expect "what storing the placement shows" "" "$(probe place 1280 1000 1)"
    expect_absent "$current"
}

if [[ "${1:-}" == list ]]; then
    declare -F | sed -n 's/^declare -f case_//p'
    exit 0
fi
if (($# != 4)) || ! declare -F "case_$4" >/dev/null; then
    echo "usage: $0 list | WINE PROBE DEFAULT_PREFIX CASE" >&2
    exit 2
fi
readonly wine=$1 probeProgram=$2
export WINEPREFIX=${WINEPREFIX:-$3}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Wine's server holds the access rights of a key and the keys that live in memory only, and it
# ends a few seconds after its last program: one waiting for a file to go keeps it for the case.
touch "$work/hold"
wine_quiet "$probeProgram" hold "Z:${work//\//\\}\\hold" </dev/null >/dev/null 2>&1 &
holder=$!
"case_$4"
rm "$work/hold"
wait "$holder"
if ((failures > 0)); then
    echo "$4: $failures checks failed" >&2
    exit 1
fi
echo "$4: passed"
