# A virtual desktop for running Orvane without a screen: Xvfb, the openbox window manager and the
# trayer tray host docked at the bottom edge (its strut shrinks the work area). Every process
# started here is remembered by its PID and stopped by that PID, nothing else.
#
#   source scripts/desktop-lib.sh
#   vd_start               # Xvfb on a free display, 1280x800 + openbox + trayer; exports DISPLAY
#   vd_start notray        # the same without a tray host ...
#   vd_start_tray          # ... which this starts later
#   vd_tray_icon           # the id of Orvane's icon in that tray
#   vd_stop                # stops what vd_start started, newest first
#
# The X server picks its own free display (-displayfd) and so never touches a server or a lock
# file that belongs to someone else on the machine.
#
# Tools: Xvfb, openbox, trayer, xdotool, xprop, xwininfo (scripts/install-deps.sh installs them).

VD_PIDS=()
VD_TRAYER_PID=

_vd_wait() {  # _vd_wait SECONDS COMMAND... : retries until COMMAND succeeds
  local deadline=$((SECONDS + $1))
  shift
  until "$@" >/dev/null 2>&1; do
    ((SECONDS < deadline)) || return 1
    sleep 0.05
  done
}

vd_start() {  # vd_start [tray|notray] [WxH]
  local tray=${1:-tray} size=${2:-1280x800} fifo num=
  VD_HEIGHT=${size#*x}
  unset WAYLAND_DISPLAY
  fifo=$(mktemp -u "${TMPDIR:-/tmp}/vd-displayfd.XXXXXX")
  mkfifo "$fifo" || return 1
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$fifo" >/dev/null 2>&1 &
  VD_PIDS+=($!)
  # The server writes the number of the display it took once it is ready for clients.
  read -r -t 15 num <"$fifo" || true
  rm -f "$fifo"
  [ -n "$num" ] || { echo "vd: Xvfb did not start" >&2; return 1; }
  export DISPLAY=:$num
  VD_DISPLAY=$num
  _vd_wait 10 xdpyinfo || { echo "vd: Xvfb :$num does not answer" >&2; return 1; }
  # No key repeat: on a loaded machine a key held a little long by xdotool would repeat.
  xset r off
  openbox --sm-disable >/dev/null 2>&1 &
  VD_PIDS+=($!)
  _vd_wait 10 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' ||
    { echo "vd: openbox did not start" >&2; return 1; }
  [ "$tray" = notray ] || vd_start_tray
}

vd_start_tray() {
  local attempt
  # A tray host that comes up before the window manager has settled sometimes never gets its
  # strut honoured; a second start has always been enough.
  for attempt in 1 2; do
    trayer --edge bottom --align right --widthtype pixel --width 200 --height 24 \
      --SetDockType true --SetPartialStrut true --transparent false --tint 0x202020 >/dev/null 2>&1 &
    VD_TRAYER_PID=$!
    VD_PIDS+=($!)
    _vd_wait 10 sh -c "xprop -root _NET_WORKAREA | grep -q ', $((VD_HEIGHT - 24))\$'" && return 0
    kill "$VD_TRAYER_PID" 2>/dev/null
    wait "$VD_TRAYER_PID" 2>/dev/null
  done
  echo "vd: trayer did not reserve its strut" >&2
  return 1
}

# The id of the tray host's window (trayer's toplevel).
vd_tray_window() {
  xdotool search --classname trayer 2>/dev/null | head -1
}

# The id of Orvane's icon inside that tray (an embedded window of class orvane), if it is there.
vd_tray_icon() {
  local panel
  panel=$(xwininfo -root -tree | awk '/"panel": \("panel" "trayer"\)/ {print $1; exit}')
  [ -n "$panel" ] && xwininfo -tree -id "$panel" | awk '/"orvane"/ {print $1; exit}'
}

vd_stop() {
  local i
  for ((i = ${#VD_PIDS[@]} - 1; i >= 0; i--)); do
    kill "${VD_PIDS[i]}" 2>/dev/null || true
  done
  for ((i = ${#VD_PIDS[@]} - 1; i >= 0; i--)); do
    wait "${VD_PIDS[i]}" 2>/dev/null || true
  done
  VD_PIDS=()
}
