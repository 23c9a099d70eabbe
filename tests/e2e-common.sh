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
no_tray_icon() { [ -z "$(tray_icon)" ]; }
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

# The nearest-neighbour extents of a span of pixels FIRST .. LAST (inclusive) of a picture SOURCE pixels
# long drawn TARGET pixels long: the device pixels whose top-left corners fall on the span, as
# "first length".
scaled_span() {  # scaled_span FIRST LAST SOURCE TARGET
  awk -v f="$1" -v l="$2" -v s="$3" -v t="$4" 'BEGIN {
    a = -1; b = -1
    for (x = 0; x < t; x++) { i = int(x * s / t); if (i >= f && i <= l) { if (a < 0) a = x; b = x } }
    print a, b - a + 1 }'
}
scaled_length() { awk -v n="$1" -v s="$2" 'BEGIN { print int(n * s + 0.5) }'; }  # halves away from 0
# The pixels of IMAGE in the key colour magenta (the sample's anti-aliased edges hold near colours of
# its own, which the shape keeps as it should).
magenta_pixels() {
  convert "$1" -alpha off -fill black +opaque '#ff00ff' -fill white +opaque black \
    -format '%[fx:int(mean*w*h+0.5)]' info:
}
# The chime WINDOW of PICTURE (KIND jpeg: the program's picture with a green message of 14 points at
# (90, 130), on the card drawn for it; or shape: a shaped bitmap without a message) on a display at
# PERCENT %: prints its figures, keeps a screenshot as SHOT, and fails unless the window is the
# picture's size times the scale in the work area's corner (at most a pixel short where a fractional
# scale leaves no position for the exact corner), a shaped picture's shape is its pixels that are
# not the key colour at that scale (nearest neighbour), the message's ink starts at the scaled
# position at the scaled size and stays on the scaled card (78..238 x 118..162 at 100 %), and no
# pixel of the key colour is on screen. A shaped chime is put away by a click on its shape after a click on
# a hole has gone through.
check_scaled_chime() {  # check_scaled_chime KIND PICTURE PERCENT WINDOW SHOT
  local kind=$1 picture=$2 percent=$3 w=$4 shot=$5 scale pw ph ax ay aw ah x y width height extents magenta
  local ew eh gap bw bh bx by sx sw sy sh iw ih ix iy
  scale=$(awk -v p="$percent" 'BEGIN { print p / 100 }')
  read -r pw ph < <(identify -format '%w %h' "$picture")
  read -r ax ay aw ah < <(work_area)
  read -r x y width height < <(geometry "$w")
  extents=$(xwininfo -shape -id "$w" | sed -n 's/.*Window shape extents: *//p; s/.*No window shape defined.*/none/p')
  import -window root "$shot" || fail "screenshot"
  magenta=$(magenta_pixels "$shot")
  echo "scale $percent % $kind ${pw}x$ph: window ${width}x$height at $x,$y (work area $ax $ay $aw $ah)," \
    "shape extents $extents, key-colour pixels on screen $magenta"
  ew=$(scaled_length "$pw" "$scale") eh=$(scaled_length "$ph" "$scale")
  [ "$width $height" = "$ew $eh" ] || fail "$kind: size ${width}x$height, not ${ew}x$eh"
  for gap in $((ax + aw - x - width)) $((ay + ah - y - height)); do
    ((gap == 0 || (gap == 1 && percent % 100 != 0))) || fail "$kind: at $x,$y (work area $ax $ay $aw $ah)"
  done
  if [ "$kind" = shape ]; then
    read -r bw bh bx by < <(convert "$picture" -alpha set -transparent '#ff00ff' -format '%@' info: | tr 'x+' '  ')
    read -r sx sw < <(scaled_span "$bx" $((bx + bw - 1)) "$pw" "$ew")
    read -r sy sh < <(scaled_span "$by" $((by + bh - 1)) "$ph" "$eh")
    [ "$extents" = "${sw}x$sh+$sx+$sy" ] || fail "shape extents '$extents', not ${sw}x$sh+$sx+$sy"
    [ "$magenta" = 0 ] || fail "$kind: $magenta pixels of the key colour on screen"
    xdotool mousemove --window "$w" 2 2 click 1
    sleep 0.4
    mapped "$w" || fail "a click on a hole hid the chime"
    xdotool mousemove --window "$w" $((width / 2)) $((height / 2)) click 1
    wait_for 3 "chime put away" sh -c "! xwininfo -id $w | grep -q IsViewable"
  else
    [ "$extents" = none ] || fail "a JPEG chime is cut: '$extents'"
    # About 16 pixels of ink for 14 points at 100 %.
    read -r iw ih ix iy < <(convert "$shot" -crop "${width}x$height+$x+$y" +repage -fuzz 30% -fill black \
      +opaque '#00ff00' -format '%@' info: | tr 'x+' '  ')
    echo "scale $percent % message ink ${iw}x$ih+$ix+$iy"
    awk -v s="$scale" -v x="$ix" -v y="$iy" -v w="$iw" -v h="$ih" 'BEGIN {
      exit !(x >= 90 * s - 1 && x <= 94 * s && y >= 130 * s - 1 && y <= 138 * s && h >= 12 * s && h <= 22 * s &&
             x + w <= 238 * s && y + h <= 162 * s) }' ||
      fail "message ink ${iw}x$ih+$ix+$iy at $percent %: not the scaled message on the scaled card"
    [ "$magenta" = 0 ] || fail "$kind: $magenta pixels of the key colour on screen"
  fi
}
