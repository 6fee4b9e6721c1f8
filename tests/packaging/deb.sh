#!/usr/bin/env bash
# The Debian package as `make deb` leaves it: lintian finds no error, no warning and no lack of
# hardening; the program is built with the stack protector and full RELRO with BIND_NOW; the
# Installed-Size counts what the package installs once (a link as a link); the help files of
# every language lie beside the program, each the one in the source; so do the man pages, the
# English one in man6 and the Russian one in ru/man6.
# Skips (exit 77) where lintian or readelf is missing.
set -u
deb=$1
for tool in dpkg-deb lintian readelf; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

tags=$(lintian --display-info --pedantic "$deb" 2>/dev/null)
[ -n "$tags" ] && echo "$tags"
echo "$tags" | grep -Eq '^[EW]: ' && fail "lintian reports errors or warnings"
echo "$tags" | grep -q ' hardening-' && fail "lintian finds the program not hardened"

dpkg-deb -x "$deb" "$work/tree"
program=$work/tree/usr/lib/tarvel/tarvel
readelf -dW "$program" | grep -Eq 'BIND_NOW|Flags:.* NOW' || fail "the program binds lazily"
readelf -lW "$program" | grep -q GNU_RELRO || fail "the program has no RELRO segment"
readelf --dyn-syms -W "$program" | grep -q __stack_chk_fail || fail "no stack protector"
for help in HlpTarvel.hlp en/HlpTarvel.hlp; do
  cmp -s "$work/tree/usr/lib/tarvel/$help" "$(dirname "$0")/../../resources/help/$help" ||
    fail "the package's /usr/lib/tarvel/$help is missing or not the source's"
done
for pair in "man6;tarvel.6" "ru/man6;ru/tarvel.6"; do
  gzip -dc "$work/tree/usr/share/man/${pair%;*}/tarvel.6.gz" 2>/dev/null |
    cmp -s - "$(dirname "$0")/../../packaging/${pair#*;}" ||
    fail "the package's /usr/share/man/${pair%;*}/tarvel.6.gz is missing or not packaging/${pair#*;}"
done

# dpkg counts each file in whole KiB and each directory and link as one: between the files'
# bytes and one KiB more for each entry.
read -r bytes entries < <(dpkg-deb -c "$deb" |
  awk '{ if ($1 ~ /^-/) bytes += $3; entries++ } END { print bytes, entries }')
size=$(dpkg-deb -f "$deb" Installed-Size)
low=$(((bytes + 1023) / 1024))
high=$((bytes / 1024 + entries))
if [ "$size" -lt "$low" ] || [ "$size" -gt "$high" ]; then
  fail "Installed-Size $size KiB, for $bytes bytes in $entries entries ($low to $high KiB)"
fi

[ $failures -eq 0 ] && echo "package checked: lintian, hardening, Installed-Size $size KiB"
exit $((failures > 0))
