#!/usr/bin/env bash
# Clicks Orvane's tray icon on a virtual desktop of scripts/desktop-lib.sh (trayer), where no
# mouse of yours can reach it.
#   DISPLAY=:N scripts/tray-click.sh [right|left]     (right: the menu; then `xdotool key o` opens
#                                                     設定, `xdotool key x` ends Orvane)
set -euo pipefail
source "$(dirname "$0")/desktop-lib.sh"
case ${1:-right} in
  right) button=3 ;;
  left) button=1 ;;
  *) echo "usage: tray-click.sh [right|left]" >&2; exit 2 ;;
esac
icon=$(vd_tray_icon)
[ -n "$icon" ] || { echo "tray-click.sh: no Orvane icon in a tray on DISPLAY=${DISPLAY:-}" >&2; exit 1; }
xdotool mousemove --window "$icon" 8 8 click "$button"
