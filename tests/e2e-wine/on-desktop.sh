#!/usr/bin/env bash
# Runs a Windows test program under Wine on a virtual desktop of its own (no tray host):
#   on-desktop.sh PROGRAM.exe [ARGS...]
set -uo pipefail
exe=$1
shift
here=$(cd "$(dirname "$0")" && pwd)
source "$here/wine-desktop.sh"
build=$(cd "$(dirname "$exe")/.." && pwd)
trap wd_stop EXIT
wd_start "$build" notray || { echo "no desktop" >&2; exit 1; }
wine "$exe" "$@"
