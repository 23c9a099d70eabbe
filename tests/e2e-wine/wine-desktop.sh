# shellcheck shell=bash
# A virtual desktop (scripts/desktop-lib.sh) with a Wine prefix of its own: one prefix serves one
# X display only, so each desktop gets a copy of the build's booted prefix, and a wine server
# that stays up while the desktop does. Everything started here is stopped by its PID, and only
# the server of our own copy is ever told to end.
#
#   source tests/e2e-wine/wine-desktop.sh
#   wd_start BUILD_DIR [tray|notray] [WxH]   # exports DISPLAY and WINEPREFIX
#   wd_stop

_wd_here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$_wd_here/../../scripts/desktop-lib.sh"
source "$_wd_here/../wine/wine-env.sh"

WD_WORK=

wd_start() {  # wd_start BUILD_DIR [tray|notray] [WxH]
  local build=$1 tray=${2:-tray} size=${3:-}
  WD_WORK=$(mktemp -d "${TMPDIR:-/tmp}/orvane-wine-desktop.XXXXXX")
  export XDG_RUNTIME_DIR=$WD_WORK/run
  mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
  wine_prefix_ready "$build/wine/prefix" || return 1
  # The tray host comes first: Wine reads the work area once per server life.
  vd_start "$tray" $size || return 1
  cp -a "$build/wine/prefix" "$WD_WORK/prefix" || return 1
  export WINEPREFIX=$WD_WORK/prefix
  # A server kept up for the desktop's life: programs then start in milliseconds. Its first
  # program starts Wine's services, which live as long as the server and keep the output they
  # inherit open: start them here, on /dev/null, not from the program under test.
  wineserver -p </dev/null >/dev/null 2>&1
  wine cmd.exe /c exit </dev/null >/dev/null 2>&1 || true
}

wd_stop() {
  if [ -n "${WINEPREFIX:-}" ] && [ "$WINEPREFIX" = "$WD_WORK/prefix" ]; then
    wineserver -k >/dev/null 2>&1 || true
  fi
  vd_stop
  [ -n "$WD_WORK" ] && rm -rf "$WD_WORK"
  WD_WORK=
}
