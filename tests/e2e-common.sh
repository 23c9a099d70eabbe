# Helpers of the end-to-end scenarios, the Linux program's (tests/e2e/e2e.sh) and the Windows
# program's under Wine (tests/e2e-wine/e2e-wine.sh). The sourcing script sets $work (the program's
# folder is $work/app) and defines fail, which reports what its platform can tell and exits.

wait_for() {  # wait_for SECONDS DESCRIPTION COMMAND...
  local s=$1 what=$2
  shift 2
  _vd_wait "$s" "$@" || fail "timed out waiting for: $what"
}

# The settings file: an OPTION section with the given KEY=VALUE lines.
ini() { { echo '[OPTION]'; printf '%s\n' "$@"; } >"$work/app/orvane.ini"; }
# A chime every two seconds.
every2s=(IS_00MINUTES=0 DISPLAYTIME=1 DISPLAYTIME_ANY_SECOND=2)

# A shaped picture: a disc and a light square on the key colour of pixel (0, 0).
make_shape_bmp() {  # make_shape_bmp PATH
  convert -size 200x120 xc:'#ff00ff' -fill '#2060c0' -draw 'circle 100,60 100,10' -fill '#f0f0f0' \
    -draw 'rectangle 20,50 40,70' -type TrueColor "BMP3:$1"
}

mapped() { xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }
has_form_window() { [ -n "$(form_window)" ]; }
has_tray_icon() { [ -n "$(tray_icon)" ]; }
geometry() { xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4} /Width/ {w=$2} /Height/ {h=$2} END {print x, y, w, h}'; }
work_area() { xprop -root _NET_WORKAREA | sed 's/.*= //; s/,//g' | awk '{print $1, $2, $3, $4}'; }

# The exit code of PID once it has ended, or 200 if it still runs after SECONDS.
exit_code_of() {  # exit_code_of PID SECONDS
  local deadline=$((SECONDS + $2))
  while kill -0 "$1" 2>/dev/null; do
    ((SECONDS < deadline)) || return 200
    sleep 0.1
  done
  wait "$1"
}
