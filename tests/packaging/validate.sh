#!/usr/bin/env bash
# The desktop entry and the AppStream metainfo pass their validators.
# Skips (exit 77) where desktop-file-validate or appstreamcli is missing.
set -u
dir=$(dirname "$0")/../../packaging
for tool in desktop-file-validate appstreamcli; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
failures=0
desktop-file-validate "$dir/org.example.ombrelux.Tarvel.desktop" || failures=$((failures + 1))
appstreamcli validate --no-net --explain "$dir/org.example.ombrelux.Tarvel.metainfo.xml" ||
  failures=$((failures + 1))
exit $((failures > 0))
