#!/usr/bin/env bash
# Runs a Windows program under Wine, quietly: WINEPREFIX as given (else Wine's default), none of
# Wine's own debugging output, and no dialog asking to install Mono or Gecko into a new prefix.
set -euo pipefail
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
exec wine "$@"
