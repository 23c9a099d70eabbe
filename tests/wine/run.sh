#!/usr/bin/env bash
# Runs a Windows program of the build under Wine: ctest's cross-compiling emulator.
#   run.sh PROGRAM.exe [ARGS...]
# The Wine prefix belongs to the build tree (build/windows/wine/prefix), is booted once (under a
# lock, since ctest runs tests side by side) and is kept warm by a wine server that stays a
# minute after its last client, so each test program starts in milliseconds rather than a
# second. A caller with a desktop of its own sets WINEPREFIX (one prefix per X display).
set -euo pipefail
exe=$1
shift
here=$(cd "$(dirname "$0")" && pwd)
source "$here/wine-env.sh"

if [ -z "${WINEPREFIX:-}" ]; then
  build=$(cd "$(dirname "$exe")/.." && pwd)
  export WINEPREFIX=$build/wine/prefix
fi
wine_prefix_ready "$WINEPREFIX"
exec wine "$exe" "$@"
