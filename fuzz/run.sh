#!/usr/bin/env bash
# One fuzzing session of one target, in the fuzz build (see README.md):
#
#   fuzz/run.sh BUILD TARGET SECONDS      e.g. fuzz/run.sh build-fuzz settings 600
#
# The corpus grows in BUILD/fuzz-work/TARGET/corpus from the seeds in fuzz/corpus/TARGET;
# crashes land in BUILD/fuzz-work/TARGET/artifacts, the log in BUILD/fuzz-work/TARGET/log.
set -euo pipefail
build=$1 target=$2 seconds=$3
here=$(cd "$(dirname "$0")" && pwd)
work=$build/fuzz-work/$target
mkdir -p "$work/corpus" "$work/artifacts"
cp -n "$here/corpus/$target"/* "$work/corpus/"
# Qt copes with an allocation that fails, as the system's allocator lets one fail; ASan's
# own aborts instead unless told to fail it the same way.
ASAN_OPTIONS=allocator_may_return_null=1 "$build/fuzz/fuzz_$target" "$work/corpus" -dict="$here/$target.dict" \
  -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -print_final_stats=1 \
  -artifact_prefix="$work/artifacts/" 2>&1 | tee "$work/log" | grep -E '^#[0-9]+.*(pulse|DONE)|ERROR|SUMMARY|stat::'
