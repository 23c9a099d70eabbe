#!/usr/bin/env bash
# Runs Orvane on a virtual desktop (Xvfb + openbox + trayer) for machines without a display.
#   scripts/virtual-desktop.sh BUILD_BIN_DIR
# The X server takes a free display of its own; the script prints which, and how to look at it.
# Ctrl+C stops the program and everything this script started.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
bin=${1:?usage: virtual-desktop.sh BUILD_BIN_DIR}
source "$here/desktop-lib.sh"
# A runtime folder of its own: an Orvane already running for this user on another display holds
# the single-instance lock in the usual one, and must not turn this start into box 002.
runtime=$(mktemp -d "${TMPDIR:-/tmp}/orvane-vd.XXXXXX")
chmod 700 "$runtime"
export XDG_RUNTIME_DIR=$runtime
trap 'vd_stop; rm -rf "$runtime"' EXIT
vd_start
num=$VD_DISPLAY
cat <<TEXT
Virtual desktop on DISPLAY=:$num. From another terminal:
  look at it:           DISPLAY=:$num import -window root shot.png   (then open shot.png)
  right-click the icon: DISPLAY=:$num $here/tray-click.sh right
                        then DISPLAY=:$num xdotool key o   (設定) or key x   (終了)
Settings: $(cd "$bin" && pwd)/orvane.ini   log: $(cd "$bin" && pwd)/error.txt
TEXT
(cd "$bin" && ./orvane) &
app=$!
VD_PIDS+=($app)
wait "$app" || true
