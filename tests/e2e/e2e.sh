#!/usr/bin/env bash
# End-to-end scenarios of the real orvane binary on a virtual desktop of its own (Xvfb, openbox,
# trayer), driven with xdotool, xprop and xwininfo. Every process started is stopped by its PID.
#   e2e.sh SCENARIO ORVANE_BINARY ARTIFACT_DIR [XSETTINGS_MANAGER]
set -uo pipefail
scenario=$1 binary=$2 artifacts=$3 xsettings_manager=${4:-}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/desktop-lib.sh"
source "$here/../e2e-common.sh"

work=$(mktemp -d "/tmp/orvane-e2e-$scenario.XXXXXX")
export XDG_RUNTIME_DIR=$work/run
mkdir -p "$XDG_RUNTIME_DIR" "$artifacts"
chmod 700 "$XDG_RUNTIME_DIR"
cleanup() {
  vd_stop
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL [$scenario]: $*" >&2
  [ -f "$work/app/error.txt" ] && { echo "--- error.txt"; cat "$work/app/error.txt"; } >&2
  [ -f "$work/app.log" ] && { echo "--- app.log"; cat "$work/app.log"; } >&2
  exit 1
}

# The program in a folder of its own: settings and error.txt land beside it.
mkdir -p "$work/app/image"
cp "$binary" "$work/app/orvane"
convert -size 320x200 gradient:'#102a66-#f0a030' "$work/app/image/p-goods1.jpg"
make_shape_bmp "$work/app/image/shape.bmp"

APP_PID=
start_app() {  # start_app [LOG]: runs orvane from its folder
  (cd "$work/app" && exec ./orvane) >"$work/app.log" 2>&1 &
  APP_PID=$!
  VD_PIDS+=($APP_PID)
}

form_window() { xdotool search --name '^Orvane  ver\. 2\.01$' 2>/dev/null | head -1; }
tray_icon() {
  local panel
  panel=$(xwininfo -root -tree | awk '/"panel": \("panel" "trayer"\)/ {print $1; exit}')
  [ -n "$panel" ] && xwininfo -tree -id "$panel" | awk '/"orvane"/ {print $1; exit}'
}
no_face_mapped() { ! grep -qiE '\.(ttf|otf|ttc|pfb)$' "/proc/$APP_PID/maps"; }
icon_colour() { import -window "$1" -crop 1x1+4+4 -depth 8 txt:- 2>/dev/null | awk 'NR==2 {print $3}'; }
# Eight samples of the icon's colour over two seconds: a blinking icon shows both frames.
icon_colours() {
  local _
  for _ in $(seq 8); do printf ' %s' "$(icon_colour "$1")"; sleep 0.25; done
}
# The settings dialog, opened from the tray menu; its window id in $dlg.
settings_from_tray() {
  xdotool mousemove --window "$(tray_icon)" 8 8 click 3
  wait_for 5 "menu" xdotool search --onlyvisible --class orvane
  sleep 0.3
  xdotool key o
  wait_for 5 "settings dialog" xdotool search --onlyvisible --name '^設定$'
  dlg=$(xdotool search --onlyvisible --name '^設定$' | head -1)
  sleep 0.3
}
# The settings dialog $dlg mapped and in the normal (not iconic) state.
dialog_restored() { mapped "$dlg" && xprop -id "$dlg" WM_STATE | grep -q 'window state: Normal'; }
# What the program printed on the terminal, empty if it kept quiet.
quiet_or_fail() {
  [ ! -s "$work/app.log" ] || fail "the terminal shows: $(head -c 600 "$work/app.log")"
}
# The child of the root window that holds WINDOW: the window itself, or the frame a window manager put
# around it.
toplevel_of() {
  local w=$(($1)) parent
  while :; do
    parent=$(xwininfo -tree -id "$w" | awk '/Parent window id:/ {print $4}')
    [ "$((parent))" = "$(($(root_window)))" ] && { echo "$w"; return; }
    w=$((parent))
  done
}
root_window() { xwininfo -root | awk '/Window id:/ {print $4; exit}'; }
# True when the root's child A is stacked above the root's child B (xwininfo lists the top first).
stacked_above() {
  local a b
  a=$(printf '0x%x' "$(($1))") b=$(printf '0x%x' "$(($2))")
  xwininfo -root -children | awk -v a="$a" -v b="$b" '$1 == a {sa = NR} $1 == b {sb = NR} END {exit !(sa && sb && sa < sb)}'
}
# The window manager neither frames it nor lists it among its clients (no taskbar entry).
unmanaged() {
  [ "$(toplevel_of "$1")" = "$(($1))" ] || return 1
  ! xprop -root _NET_CLIENT_LIST | tr -d ',' | tr ' ' '\n' | grep -qix "$(printf '0x%x' "$(($1))")"
}

# Stops the program started last and waits for it.
stop_app() {
  kill -TERM "$APP_PID" 2>/dev/null
  exit_code_of "$APP_PID" 10 >/dev/null
}

# At login the tray host often comes up after the program: that scenario starts without one.
if [ "$scenario" = late-tray ] || [ "$scenario" = tray-after-007 ]; then
  vd_start notray || fail "virtual desktop"
elif [ "$scenario" = noise-shape ]; then
  vd_start tray 1920x1104 || fail "virtual desktop"  # the work area holds the whole picture
else
  vd_start || fail "virtual desktop"
fi
[ -n "${E2E_DEBUG:-}" ] && set -x

case $scenario in
  startup)
    ini "${every2s[@]/DISPLAYTIME_ANY_SECOND=2/DISPLAYTIME_ANY_SECOND=3600}"
    start_app
    wait_for 10 "tray icon embedded" has_tray_icon
    w=$(form_window)
    [ -n "$w" ] || fail "no form window"
    mapped "$w" && fail "a window is shown at start-up"
    xprop -id "$w" _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR || fail "no SKIP_TASKBAR"
    xprop -id "$w" _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_PAGER || fail "no SKIP_PAGER"
    # Nothing of ours is mapped outside the tray.
    for c in $(xdotool search --onlyvisible --class orvane 2>/dev/null); do
      [ "$c" = "$(($(tray_icon)))" ] || fail "visible window $c"
    done
    grep -q 'LAST_VERSION=131073' "$work/app/orvane.ini" || fail "settings not written"
    # The faces loaded to draw the message and lay out the dialog are let go once it waits in the tray
    # (they were mapped before the settings were written).
    wait_for 5 "no font file mapped while idle" no_face_mapped
    ;;

  chime)
    ini "${every2s[@]}" IS_ICONANIM=1 MESSAGE_NUM=2 "MESSAGE_0=時は満ちたり & chime" "MESSAGE_1=second line" \
      FONT_COLOR=16777215 FONT_SIZE=14
    xmessage -name focusme -geometry 300x100+50+50 "I keep the focus" &
    VD_PIDS+=($!)
    wait_for 10 "focus window" xdotool search --name focusme
    focus=$(xdotool search --name focusme | head -1)
    xdotool windowactivate --sync "$focus"
    start_app
    wait_for 10 "tray icon" has_tray_icon
    wait_for 5 "form window" has_form_window
    w=$(form_window)
    wait_for 5 "chime shown" mapped "$w"
    read -r ax ay aw ah < <(work_area)
    read -r x y width height < <(geometry "$w")
    [ "$width $height" = "320 200" ] || fail "size $width x $height"
    [ $((x + width)) -eq $((ax + aw)) ] && [ $((y + height)) -eq $((ay + ah)) ] ||
      fail "at $x,$y (work area $ax $ay $aw $ah)"
    [ "$(xdotool getactivewindow)" = "$focus" ] || fail "the chime took the focus"
    unmanaged "$w" || fail "the window manager frames the chime or lists it as a client"
    frame=$(toplevel_of "$focus")
    stacked_above "$w" "$frame" || fail "not on top"
    sleep 0.3
    import -window root "$artifacts/chime-on-screen.png" || fail "screenshot"
    # The icon blinks between the dark blue and the orange frame.
    icon=$(tray_icon)
    colours=$(icon_colours "$icon")
    echo "$colours" | grep -qi '#1A2E7A' || fail "frame 0 never seen:$colours"
    echo "$colours" | grep -qi '#FF8C1A' || fail "frame 1 never seen:$colours"
    xdotool mousemove --window "$w" 20 20 click 1
    wait_for 3 "chime put away" sh -c "! xwininfo -id $w | grep -q IsViewable"
    sleep 0.9
    [ "$(icon_colour "$icon")" = "#1A2E7A" ] || fail "icon not at rest after the click"
    ;;

  shape)
    ini "${every2s[@]}" IS_REGION=1 "IMAGE_PATH=$work/app/image/shape.bmp" MESSAGE_NUM=1 MESSAGE_0=
    start_app
    wait_for 5 "form window" has_form_window
    w=$(form_window)
    wait_for 5 "chime shown" mapped "$w"
    shape=$(xwininfo -shape -id "$w")
    # The opaque pixels of the bitmap: the circle 50..150 x 10..110 and the square 20..40 x 50..70.
    extents=$(echo "$shape" | sed -n 's/.*Window shape extents: *//p')
    [ "$extents" = "131x101+20+10" ] || fail "shape extents '$extents': $shape"
    # A click on a hole goes through to the desktop; one on the shape puts the chime away.
    xdotool mousemove --window "$w" 5 5 click 1
    sleep 0.3
    mapped "$w" || fail "a click on a hole hid the chime"
    xdotool mousemove --window "$w" 100 60 click 1
    wait_for 3 "chime put away" sh -c "! xwininfo -id $w | grep -q IsViewable"
    ;;

  noise-shape)
    # A full-screen picture of noise: about 500,000 rectangles of shape. The window manager must never
    # get to frame such a window (doing so has crashed the X server); the chime is shown all the same,
    # in the bottom-right corner, on top, without the focus, and put away by a click on the picture.
    # Orange and white noise; pixel (0, 0) is white, the key; a blue square in the middle is solid.
    convert -size 1920x1080 xc: +noise Random -colorspace gray -threshold 50% +level-colors '#d06010',white \
      -fill white -draw 'point 0,0' -fill '#2060c0' -draw 'rectangle 900,500 1000,600' \
      -type TrueColor "BMP3:$work/app/image/noise.bmp"
    ini "${every2s[@]}" IS_REGION=1 "IMAGE_PATH=$work/app/image/noise.bmp" MESSAGE_NUM=1 MESSAGE_0=noise
    xmessage -name focusme -geometry 300x100+50+50 "I keep the focus" &
    VD_PIDS+=($!)
    wait_for 10 "focus window" xdotool search --name focusme
    focus=$(xdotool search --name focusme | head -1)
    xdotool windowactivate --sync "$focus"
    start_app
    wait_for 20 "form window" has_form_window
    w=$(form_window)
    wait_for 20 "chime shown" mapped "$w"
    # Time for a window manager to act on the new window, and for a server in trouble to fall over.
    sleep 3
    kill -0 "${VD_PIDS[0]}" 2>/dev/null || fail "the X server died"
    kill -0 "$APP_PID" || fail "the program ended"
    unmanaged "$w" || fail "the window manager frames the chime or lists it as a client"
    read -r ax ay aw ah < <(work_area)
    read -r x y width height < <(geometry "$w")
    [ "$width $height" = "1920 1080" ] || fail "size $width x $height"
    [ $((x + width)) -eq $((ax + aw)) ] && [ $((y + height)) -eq $((ay + ah)) ] ||
      fail "at $x,$y (work area $ax $ay $aw $ah)"
    [ "$(xdotool getactivewindow)" = "$focus" ] || fail "the chime took the focus"
    frame=$(toplevel_of "$focus")
    stacked_above "$w" "$frame" || fail "not on top"
    # The user raises another window: the chime stays above it.
    xdotool windowactivate --sync "$focus" windowraise "$focus"
    sleep 0.5
    stacked_above "$w" "$frame" || fail "fell below a window raised after it"
    extents=$(xwininfo -shape -id "$w" | sed -n 's/.*Window shape extents: *//p')
    [ "$extents" = "1920x1080+0+0" ] || fail "shape extents '$extents'"
    import -window root "$artifacts/noise-shape.png" || fail "screenshot"
    # Pixel (0, 0) is a hole: a click there goes through to the desktop.
    xdotool mousemove --window "$w" 0 0 click 1
    sleep 0.5
    mapped "$w" || fail "a click on a hole hid the chime"
    xdotool mousemove --window "$w" 950 550 click 1
    # A loaded machine may take a while to hand the click over while 500,000 rectangles are shown.
    wait_for 15 "chime put away" sh -c "! xwininfo -id $w | grep -q IsViewable"
    kill -0 "${VD_PIDS[0]}" 2>/dev/null || fail "the X server died"
    ;;

  second-instance)
    ini IS_IMAGE=0
    start_app
    first=$APP_PID
    wait_for 10 "tray icon" has_tray_icon
    (cd "$work/app" && exec ./orvane) >"$work/second.log" 2>&1 &
    second=$!
    VD_PIDS+=($second)
    wait_for 10 "box 002" xdotool search --name 'エラーコード：002'
    box=$(xdotool search --name 'エラーコード：002' | head -1)
    import -frame -window "$box" "$artifacts/box-002.png" 2>/dev/null
    xdotool windowactivate --sync "$box" key Return
    exit_code_of "$second" 10
    code=$?
    [ "$code" -eq 0 ] || fail "second instance ended with $code"
    grep -q 'エラーコード：002　　二重起動' "$work/app/error.txt" || fail "002 not logged"
    grep -q '二重起動は、禁止しております。' "$work/app/error.txt" || fail "002 message not logged"
    kill -0 "$first" || fail "the first instance is gone"
    wait_for 3 "the first instance keeps its icon" has_tray_icon
    ;;

  exit-menu)
    printf '[OPTION]\nIS_IMAGE=0\nMESSAGE_POS_X=33\nMESSAGE_POS_Y=44\n' >"$work/app/orvane.ini"
    start_app
    wait_for 10 "tray icon" has_tray_icon
    sed -i '/LAST_VERSION/d; /MESSAGE_POS/d' "$work/app/orvane.ini"
    icon=$(tray_icon)
    xdotool mousemove --window "$icon" 8 8 click 3
    wait_for 5 "menu" xdotool search --onlyvisible --class orvane
    sleep 0.3
    xdotool key x
    exit_code_of "$APP_PID" 10
    code=$?
    [ "$code" -eq 0 ] || fail "exit code $code"
    grep -q '^LAST_VERSION=131073$' "$work/app/orvane.ini" || fail "LAST_VERSION not written"
    grep -q '^MESSAGE_POS_X=90$' "$work/app/orvane.ini" || fail "MESSAGE_POS_X not written"
    grep -q '^MESSAGE_POS_Y=130$' "$work/app/orvane.ini" || fail "MESSAGE_POS_Y not written"
    # The X server takes the icon's window away once it has read the program's last requests.
    wait_for 3 "icon gone from the tray" no_tray_icon
    ;;

  terminate)
    # The session ends (or someone sends SIGTERM): the same way out as the exit command.
    printf '[OPTION]\nIS_IMAGE=0\n' >"$work/app/orvane.ini"
    start_app
    wait_for 10 "tray icon" has_tray_icon
    sed -i '/LAST_VERSION/d; /MESSAGE_POS/d' "$work/app/orvane.ini"
    kill -TERM "$APP_PID"
    exit_code_of "$APP_PID" 10
    code=$?
    [ "$code" -eq 0 ] || fail "exit code $code"
    grep -q '^LAST_VERSION=131073$' "$work/app/orvane.ini" || fail "LAST_VERSION not written"
    grep -q '^MESSAGE_POS_X=90$' "$work/app/orvane.ini" || fail "MESSAGE_POS_X not written"
    # The X server takes the icon's window away once it has read the program's last requests.
    wait_for 3 "icon gone from the tray" no_tray_icon
    ;;

  late-tray)
    # No tray host for the first seconds: the program retries once a second, the icon is embedded
    # once trayer is up, and notice 011 says at which attempt.
    ini IS_IMAGE=0
    start_app
    sleep 2.5
    vd_start_tray || fail "tray host"
    wait_for 15 "notice 011" xdotool search --name 'エラーコード：011'
    box=$(xdotool search --name 'エラーコード：011' | head -1)
    xdotool windowactivate --sync "$box" key Return
    wait_for 5 "tray icon embedded" has_tray_icon
    wait_for 5 "notice 011 logged" grep -q 'タスクトレイアイコン登録は[0-9]*回目で成功しました。' "$work/app/error.txt"
    kill -0 "$APP_PID" || fail "the program ended"
    ;;

  tray-restart)
    # The tray host restarts during a chime: the icon is docked in the new one within two seconds,
    # still blinking.
    ini "${every2s[@]}" IS_IMAGE=0 IS_ICONANIM=1
    start_app
    wait_for 10 "tray icon" has_tray_icon
    sleep 2.5
    kill "$VD_TRAYER_PID"
    wait "$VD_TRAYER_PID" 2>/dev/null
    wait_for 5 "tray gone" sh -c "! xdotool search --classname trayer"
    vd_start_tray || fail "tray host again"
    t0=$(date +%s%3N)
    wait_for 5 "tray icon docked again" has_tray_icon
    echo "tray back -> icon docked again $(($(date +%s%3N) - t0)) ms"
    sleep 0.5
    icon=$(tray_icon)
    colours=$(icon_colours "$icon")
    echo "$colours" | grep -qi '#1A2E7A' || fail "frame 0 never seen:$colours"
    echo "$colours" | grep -qi '#FF8C1A' || fail "frame 1 never seen:$colours"
    kill -0 "$APP_PID" || fail "the program ended"
    ;;

  tray-after-007)
    # No tray host for ten seconds: 007 is asked once; after Yes the program runs on, blinking its
    # chimes without an icon, asks nothing more and keeps answering; a host that comes then gets
    # the icon at once.
    ini "${every2s[@]}" IS_IMAGE=0 IS_ICONANIM=1
    start_app
    wait_for 20 "question 007" xdotool search --name 'エラーコード：007'
    box=$(xdotool search --name 'エラーコード：007' | head -1)
    xdotool windowactivate --sync "$box" key y
    wait_for 5 "007 answered" sh -c "! xdotool search --onlyvisible --name 'エラーコード：007'"
    sleep 12
    kill -0 "$APP_PID" || fail "the program ended"
    [ -z "$(xdotool search --onlyvisible --name 'エラーコード：' 2>/dev/null)" ] || fail "another box after Yes"
    [ "$(grep -c 'エラーコード：007' "$work/app/error.txt")" = 1 ] || fail "007 asked more than once: $(cat "$work/app/error.txt")"
    vd_start_tray || fail "tray host"
    t0=$(date +%s%3N)
    wait_for 5 "tray icon docked" has_tray_icon
    echo "tray up -> icon docked $(($(date +%s%3N) - t0)) ms"
    icon=$(tray_icon)
    colours=$(icon_colours "$icon")
    echo "$colours" | grep -qi '#FF8C1A' || fail "not blinking once docked:$colours"
    ;;

  missing-picture)
    ini "IMAGE_PATH=$work/app/image/none.jpg"
    start_app
    wait_for 10 "box 003" xdotool search --name 'エラーコード：003'
    box=$(xdotool search --name 'エラーコード：003' | head -1)
    import -frame -window "$box" "$artifacts/box-003.png" 2>/dev/null
    xdotool windowactivate --sync "$box" key Return  # No is the default button
    exit_code_of "$APP_PID" 10
    code=$?
    [ "$code" -eq 0 ] || fail "exit code $code"
    grep -q 'エラーコード：003　　LoadFromFile 例外発生' "$work/app/error.txt" || fail "003 not logged"
    ;;

  settings)
    # From the tray menu, by keyboard and mouse: every 3 seconds from the moment of OK.
    ini MESSAGE_POS_X=90 MESSAGE_POS_Y=130
    start_app
    wait_for 10 "tray icon" has_tray_icon
    open_settings() {
      xdotool mousemove --window "$(tray_icon)" 8 8 click 3
      wait_for 5 "menu" xdotool search --onlyvisible --class orvane
      sleep 0.3
      xdotool key o
      wait_for 5 "settings dialog" xdotool search --onlyvisible --name '^設定$'
      dlg=$(xdotool search --onlyvisible --name '^設定$' | head -1)
      sleep 0.3
    }
    open_settings
    import -window root "$artifacts/settings-basic.png"
    xdotool key ctrl+Tab  # to the 動作タイミング page
    sleep 0.3
    for k in alt+a alt+e alt+c 3; do  # 任意, 任意時間おき, the seconds box, 3
      xdotool key "$k"
      sleep 0.2
    done
    sleep 0.3
    import -window root "$artifacts/settings-timing.png"
    xdotool windowmove "$dlg" 100 80
    sleep 0.3
    read -r dx dy _ _ < <(geometry "$dlg")
    read -r _ _ dw dh < <(geometry "$dlg")
    xdotool mousemove --window "$dlg" $((dw - 59)) $((dh - 22)) click 1  # OK(&O)
    ok_at=$SECONDS
    wait_for 3 "dialog closed" sh -c "! xdotool search --onlyvisible --name '^設定\$' >/dev/null"
    for key in IS_00MINUTES=0 IS_BASETIME_OK=1 DISPLAYTIME=1 DISPLAYTIME_ANY_HOUR=0 DISPLAYTIME_ANY_MINUTE=0 \
      DISPLAYTIME_ANY_SECOND=3 MESSAGE_NUM=1 FORM_POS_W=504; do
      grep -q "^$key\$" "$work/app/orvane.ini" || fail "$key not written: $(cat "$work/app/orvane.ini")"
    done
    wait_for 10 "form window" has_form_window
    w=$(form_window)
    wait_for 5 "a chime 3 seconds after OK" mapped "$w"
    elapsed=$((SECONDS - ok_at))
    ((elapsed >= 2 && elapsed <= 5)) || fail "the chime came $elapsed s after OK"
    xdotool mousemove --window "$w" 20 20 click 1
    # Opened again, it comes up where it was left, on the basic page.
    open_settings
    read -r nx ny _ _ < <(geometry "$dlg")
    [ "$nx $ny" = "$dx $dy" ] || fail "reopened at $nx,$ny, left at $dx,$dy"
    import -window root "$artifacts/settings-reopened.png"
    xdotool key Return  # a field's Enter does not close it, the OK button does
    sleep 0.3
    xdotool search --onlyvisible --name '^設定$' >/dev/null || fail "Enter closed the dialog"
    xdotool key alt+o
    wait_for 3 "dialog closed by alt+O" sh -c "! xdotool search --onlyvisible --name '^設定\$' >/dev/null"
    kill -0 "$APP_PID" || fail "the program ended"
    ;;

  settings-window)
    # A title bar without buttons is asked for; a window manager that minimises the dialog anyway
    # gets it back at once, so a modal dialog without a taskbar entry cannot be lost. A tray click
    # while it is up brings it to the front and opens no menu.
    ini "${every2s[@]/DISPLAYTIME_ANY_SECOND=2/DISPLAYTIME_ANY_SECOND=3600}"
    start_app
    wait_for 10 "tray icon" has_tray_icon
    settings_from_tray
    hints=$(xprop -id "$dlg" _MOTIF_WM_HINTS | sed 's/.*= //')
    [ "$hints" = "0x3, 0x6, 0xe, 0x0, 0x0" ] || fail "_MOTIF_WM_HINTS $hints"
    xdotool windowminimize "$dlg"
    # Time for the minimise to be carried out, then the dialog must be back, mapped and no longer
    # iconic (a loaded machine may show the two changes some moments apart).
    sleep 0.5
    wait_for 5 "the dialog back after a minimise" dialog_restored
    xprop -id "$dlg" WM_STATE | grep -q 'window state: Normal' || fail "still iconic: $(xprop -id "$dlg" WM_STATE)"
    import -frame -window "$dlg" "$artifacts/settings-after-minimise.png"
    active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }
    wait_for 3 "the restored dialog active" active "$dlg"
    xmessage -name coverme -geometry 700x600+0+0 "I cover the dialog" &
    VD_PIDS+=($!)
    wait_for 10 "covering window" xdotool search --name coverme
    cover=$(xdotool search --name coverme | head -1)
    xdotool windowactivate --sync "$cover"
    above() {  # above A B: A is stacked above B
      xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/, /\n/g' |
        awk -v a="$(printf '0x%x' "$1")" -v b="$(printf '0x%x' "$2")" '$1 == a {pa = NR} $1 == b {pb = NR} END {exit !(pa > pb)}'
    }
    wait_for 3 "the dialog covered" above "$cover" "$dlg"
    xdotool mousemove --window "$(tray_icon)" 8 8 click 3
    wait_for 3 "the dialog in front after a tray click" above "$dlg" "$cover"
    wait_for 3 "the dialog active after a tray click" active "$dlg"
    sleep 0.5
    [ -z "$(xdotool search --onlyvisible --class orvane | grep -vx "$dlg" | grep -vx "$(($(tray_icon)))")" ] ||
      fail "a menu opened while the dialog is up"
    # Disabled check boxes look disabled: unticking the picture greys two of them.
    sleep 0.3
    xdotool key alt+i
    sleep 0.3
    import -frame -window "$dlg" "$artifacts/settings-disabled.png"
    xdotool key alt+o
    wait_for 3 "dialog closed" sh -c "! xdotool search --onlyvisible --name '^設定\$' >/dev/null"
    # The settings are written once the window is gone.
    wait_for 3 "IS_IMAGE saved" grep -q '^IS_IMAGE=0$' "$work/app/orvane.ini"
    quiet_or_fail
    ;;

  quiet-terminal)
    # Started from a terminal, the program prints nothing of Qt's own: not on right clicks on the
    # icon during a chime, not without a runtime folder. Real problems still print.
    ini "${every2s[@]}"
    start_app
    wait_for 10 "tray icon" has_tray_icon
    wait_for 5 "form window" has_form_window
    wait_for 5 "chime shown" mapped "$(form_window)"
    for _ in 1 2; do
      xdotool mousemove --window "$(tray_icon)" 8 8 click 3
      wait_for 5 "menu" sh -c "xdotool search --onlyvisible --class orvane | grep -vx $(($(form_window))) | grep -vx $(($(tray_icon)))"
      xdotool key Escape
      sleep 0.3
    done
    xdotool mousemove --window "$(tray_icon)" 8 8 click 1
    kill -TERM "$APP_PID"
    exit_code_of "$APP_PID" 10 || fail "exit code $?"
    quiet_or_fail

    # Without XDG_RUNTIME_DIR the lock falls back to a folder of the user's under /tmp, shared
    # with every other such start on this machine: only try when nobody holds it.
    fallback="/tmp/orvane-$(id -u)/ORVANE_正式版"
    if [ -e "$fallback" ] && ! flock -n "$fallback" true; then
      echo "note: $fallback is held by another start; the run without a runtime folder is left out"
    else
      (cd "$work/app" && exec env -u XDG_RUNTIME_DIR ./orvane) >"$work/app.log" 2>&1 &
      APP_PID=$!
      VD_PIDS+=($APP_PID)
      wait_for 10 "tray icon without a runtime folder" has_tray_icon
      kill -TERM "$APP_PID"
      exit_code_of "$APP_PID" 10 || fail "exit code $? without a runtime folder"
      quiet_or_fail
    fi

    # A display that does not exist is a real problem, and says so.
    (cd "$work/app" && DISPLAY=:65000 exec ./orvane) >"$work/bad-display.log" 2>&1
    grep -qi 'could not connect to display' "$work/bad-display.log" ||
      fail "nothing said about the display: $(cat "$work/bad-display.log")"
    ;;

  scale-*)
    # The chime at a display scale, as a desktop sets it for X programs: Xft.dpi in the resources
    # of this test's own display (Qt takes a device pixel ratio of dpi / 96 from it), or as a user
    # sets it for Qt programs (scale-qt-N: QT_SCALE_FACTOR, no Xft.dpi), or as only a settings manager
    # publishes it (scale-xsettings-N: XSETTINGS, no Xft.dpi). The program's
    # own pictures, the JPEG and then the shaped bitmap: each at the scale times its size in the
    # work area's corner, the shape on the picture's own pixels, and no key colour on screen.
    percent=${scenario##*-}
    scale=$(awk -v p="$percent" 'BEGIN { print p / 100 }')
    if [ "$scenario" = "scale-qt-$percent" ]; then
      export QT_SCALE_FACTOR=$scale
    elif [ "$scenario" = "scale-xsettings-$percent" ]; then
      # Only the desktop's settings manager says so, as GNOME's settings daemon does (Qt takes the
      # DPI; the window scale is GTK's).
      [ -x "$xsettings_manager" ] || fail "no settings manager given"
      "$xsettings_manager" "Gdk/WindowScalingFactor=$((percent / 100))" "Xft/DPI=$((96 * 1024 * percent / 100))" \
        >"$work/xsettings.log" 2>&1 &
      VD_PIDS+=($!)
      wait_for 5 "settings manager" grep -q ready "$work/xsettings.log"
    else
      echo "Xft.dpi: $((96 * percent / 100))" | xrdb -merge || fail "xrdb"
    fi
    images=$here/../../image
    cp "$images/p-goods1.jpg" "$images/sample-shape.bmp" "$work/app/image/" || fail "the program's pictures"
    for kind in jpeg shape; do
      if [ $kind = jpeg ]; then
        # Green, a colour the picture does not have, so that the message's ink can be told from it.
        ini "${every2s[@]}" MESSAGE_NUM=1 "MESSAGE_0=時は満ちたり" FONT_COLOR=65280 FONT_SIZE=14 \
          MESSAGE_POS_X=90 MESSAGE_POS_Y=130
        printf '[VERSION]\nLAST_VERSION=131073\n' >>"$work/app/orvane.ini"  # not a first run
        picture=$work/app/image/p-goods1.jpg
      else
        picture=$work/app/image/sample-shape.bmp
        ini "${every2s[@]}" IS_REGION=1 "IMAGE_PATH=$picture" MESSAGE_NUM=1 MESSAGE_0=
      fi
      start_app
      wait_for 10 "form window" has_form_window
      w=$(form_window)
      wait_for 5 "chime shown" mapped "$w"
      sleep 0.5
      check_scaled_chime "$kind" "$picture" "$percent" "$w" "$artifacts/$scenario-$kind.png"
      stop_app
    done
    ;;

  *) fail "no scenario $scenario" ;;
esac
echo "PASS [$scenario]"
