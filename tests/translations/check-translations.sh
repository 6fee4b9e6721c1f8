#!/usr/bin/env bash
# The English translation is complete: lupdate, run over the sources into a copy of the .ts,
# finds no source text the .ts lacks, and lrelease finds no unfinished translation in it.
# The sources and their include paths are the lupdate project that the build's
# update_translations target uses, made here afresh by Qt's own script.
set -u
lupdate=$1 lrelease=$2 ts=$3 project_maker=$4 project_input=$5
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$ts" "$work/copy.ts"
cmake -DIN_FILE="$project_input" -DOUT_FILE="$work/project.json" -P "$project_maker" || exit 1
updated=$("$lupdate" -no-obsolete -locations none -project "$work/project.json" \
  -ts "$work/copy.ts" 2>&1)
released=$("$lrelease" "$work/copy.ts" -qm "$work/copy.qm" 2>&1)
status=0
if ! grep -q '(0 new and' <<<"$updated"; then
  echo "FAIL: texts of the sources missing from $ts:"
  echo "$updated"
  status=1
fi
if ! grep -q ' 0 unfinished)' <<<"$released" || grep -q 'untranslated' <<<"$released"; then
  echo "FAIL: untranslated texts in $ts:"
  echo "$released"
  status=1
fi
[ $status -eq 0 ] && echo "1 passed, 0 failed" || echo "0 passed, 1 failed"
exit $status
