#!/usr/bin/env bash
# Runs a Windows test program under Wine on a virtual desktop of its own whose screen has DPI
# dots per inch (Wine's LogPixels, set in the desktop's own copy of the prefix), and room for the
# dialog at that size (or ORVANE_DESKTOP_SIZE, WIDTHxHEIGHT, where a test wants a screen too small):
#   on-desktop-at-dpi.sh DPI PROGRAM.exe [ARGS...]
set -uo pipefail
dpi=$1 exe=$2
shift 2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../e2e-wine/wine-desktop.sh"
build=$(cd "$(dirname "$exe")/.." && pwd)
trap wd_stop EXIT
wd_start "$build" notray "${ORVANE_DESKTOP_SIZE:-$((1280 * dpi / 96))x$((800 * dpi / 96))}" || { echo "no desktop" >&2; exit 1; }
wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1 ||
  { echo "could not set $dpi dpi" >&2; exit 1; }
wine "$exe" "$@"
