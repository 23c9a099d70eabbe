#!/usr/bin/env bash
# End-to-end scenarios of the real orvane.exe under Wine, each on a virtual desktop of its own
# (Xvfb, openbox, trayer) with a Wine prefix of its own, driven with xdotool, xwininfo and
# ImageMagick. Every process started is stopped by its PID.
#   e2e-wine.sh SCENARIO ORVANE_EXE ARTIFACT_DIR
set -uo pipefail
scenario=$1 exe=$2 artifacts=$3
here=$(cd "$(dirname "$0")" && pwd)
source "$here/wine-desktop.sh"
source "$here/../e2e-common.sh"
build=$(cd "$(dirname "$exe")/.." && pwd)

work=$(mktemp -d "/tmp/orvane-e2e-wine-$scenario.XXXXXX")
mkdir -p "$artifacts"
cleanup() {
  wd_stop
  [ -f "$work/protected" ] && chattr -i "$(cat "$work/protected")" 2>/dev/null
  rm -rf "$work"
}
# Write-protects a file. Root writes to any file whatever its mode, and so does Wine run by
# root: there the file is made immutable instead (undone on the way out).
write_protect() {
  chmod 444 "$1"
  if [ "$(id -u)" = 0 ]; then
    chattr +i "$1" || fail "cannot write-protect $1"
    echo "$1" >"$work/protected"
  fi
}
trap cleanup EXIT

fail() {
  echo "FAIL [$scenario]: $*" >&2
  [ -f "$work/app/error.txt" ] && { echo "--- error.txt (from code page 932)"; iconv -f CP932 -t UTF-8 "$work/app/error.txt"; } >&2
  [ -f "$work/app.log" ] && { echo "--- app.log"; cat "$work/app.log"; } >&2
  [ -n "${DISPLAY:-}" ] && import -window root "$artifacts/failed-$scenario.png" 2>/dev/null
  exit 1
}

# The program in a folder of its own: settings and error.txt land beside it.
mkdir -p "$work/app/image"
cp "$exe" "$work/app/orvane.exe"
convert -size 320x200 xc:'#2a66c0' "$work/app/image/p-goods1.jpg"
make_shape_bmp "$work/app/image/shape.bmp"
win_path() { echo "Z:${1//\//\\}"; }

APP_PID=
start_app() {  # runs orvane.exe from its folder
  (cd "$work/app" && exec wine ./orvane.exe) >"$work/app.log" 2>&1 &
  APP_PID=$!
  VD_PIDS+=("$APP_PID")
}

form_window() { xdotool search --onlyvisible --name '^Orvane  ver\. 2\.01$' 2>/dev/null | head -1; }
# Wine's tray icons are grandchildren of the tray host's panel.
tray_icon() {
  local panel
  panel=$(xwininfo -root -tree | awk '/"panel": \("panel" "trayer"\)/ {print $1; exit}')
  [ -n "$panel" ] && xwininfo -tree -id "$panel" | awk '/"explorer.exe"/ && !/"panel"/ {print $1; exit}'
}
pixel() { import -window root -crop "1x1+$1+$2" -depth 8 txt:- 2>/dev/null | awk 'NR==2 {print $3}'; }
# The colour of the tray icon's pixel (4, 4): the frame's background.
icon_colour() {
  local _x _y w h
  read -r _x _y w h < <(geometry "$1")
  import -window "$1" -crop "1x1+$(((w - 16) / 2 + 4))+$(((h - 16) / 2 + 4))" -depth 8 txt:- 2>/dev/null |
    awk 'NR==2 {print $3}'
}
near() {  # near '#RRGGBB' '#RRGGBB': within a few steps per channel (JPEG)
  local a=${1#\#} b=${2#\#} i d
  [ ${#a} -ge 6 ] && [ ${#b} -ge 6 ] || return 1
  for i in 0 2 4; do
    d=$((16#${a:i:2} - 16#${b:i:2}))
    ((d < 0)) && d=$((-d))
    ((d <= 12)) || return 1
  done
}
box() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1; }
# A file as the program writes it: code page 932 with CR LF.
native() { printf '%s' "$1" | sed 's/$/\r/' | iconv -f UTF-8 -t CP932; }
# The menu of the tray icon: the newest visible window of the program that is neither the chime
# nor a box. Items are chosen with the mouse (Wine sends keys to the focused X window).
open_tray_menu() {
  xdotool mousemove --window "$(tray_icon)" 8 8 click 3
  wait_for 5 "menu" sh -c "xdotool search --onlyvisible --class orvane.exe | grep -q ."
  sleep 0.3
  MENU=$(xdotool search --onlyvisible --class orvane.exe | tail -1)
}

wd_start "$build" || fail "virtual desktop"
[ -n "${E2E_DEBUG:-}" ] && set -x

case $scenario in
  startup)
    ini "${every2s[@]/DISPLAYTIME_ANY_SECOND=2/DISPLAYTIME_ANY_SECOND=3600}"
    start_app
    wait_for 10 "tray icon embedded" has_tray_icon
    sleep 0.5
    # Nothing of the program is on screen but its icon.
    visible=$(xdotool search --onlyvisible --class orvane.exe 2>/dev/null)
    [ -z "$visible" ] || fail "visible windows at start-up: $visible"
    # The settings dialog's libraries come with the dialog: a program in the tray maps none of them
    # (nor the print spooler, which the dialogs' library brings along).
    for dll in comctl32.dll comdlg32.dll winspool.drv; do
      grep -qi "/$dll\$" "/proc/$APP_PID/maps" && fail "$dll loaded at start-up"
    done
    iconv -f CP932 -t UTF-8 "$work/app/orvane.ini" | grep -q $'^LAST_VERSION=131073\r$' || fail "settings not written"
    ;;

  chime)
    # Every 8 seconds: long enough that no chime falls between the click and the look at the
    # resting icon, even on a loaded machine.
    ini IS_00MINUTES=0 DISPLAYTIME=1 DISPLAYTIME_ANY_SECOND=8 IS_ICONANIM=1 MESSAGE_NUM=2 \
      "MESSAGE_0=時は満ちたり & chime" "MESSAGE_1=second line" FONT_COLOR=16777215 FONT_SIZE=14
    read -r ax ay aw ah < <(work_area)
    # A window of someone else's under the chime's corner, with the focus.
    xmessage -name focusme -geometry "400x300+$((ax + aw - 420))+$((ay + ah - 320))" "I keep the focus" &
    VD_PIDS+=($!)
    wait_for 10 "focus window" xdotool search --name focusme
    focus=$(xdotool search --name focusme | head -1)
    xdotool windowactivate --sync "$focus"
    start_app
    wait_for 10 "tray icon" has_tray_icon
    wait_for 14 "chime shown" has_form_window
    w=$(form_window)
    read -r x y width height < <(geometry "$w")
    [ "$width $height" = "320 200" ] || fail "size $width x $height"
    [ $((x + width)) -eq $((ax + aw)) ] && [ $((y + height)) -eq $((ay + ah)) ] ||
      fail "at $x,$y (work area $ax $ay $aw $ah)"
    [ "$(xdotool getactivewindow)" = "$focus" ] || fail "the chime took the focus"
    sleep 0.3
    # On top, by pixels: the picture's colour where the other window lies beneath.
    c=$(pixel $((x + width - 10)) $((y + height - 10)))
    near "$c" '#2A66C0' || fail "not on top: $c at the chime's corner"
    import -window root "$artifacts/wine-chime-on-screen.png" || fail "screenshot"
    # The message is drawn: white pixels where a first run puts it, at (90, 130).
    text=$(import -window root -crop "200x40+$((x + 90))+$((y + 130))" -depth 8 txt:- 2>/dev/null)
    grep -qi '#F[0-9A-F]F[0-9A-F]F[0-9A-F]' <<<"$text" || fail "no message drawn"
    # The icon blinks between the dark blue and the orange frame.
    icon=$(tray_icon)
    colours=
    for _ in $(seq 8); do colours+=" $(icon_colour "$icon")"; sleep 0.25; done
    echo "$colours" | grep -qi '#1A2E7A' || fail "frame 0 never seen:$colours"
    echo "$colours" | grep -qi '#FF8C1A' || fail "frame 1 never seen:$colours"
    # A left click on the picture puts it away and rests the icon.
    xdotool mousemove --window "$w" 20 150 click 1
    wait_for 3 "chime put away by a click on it" sh -c "! xwininfo -id $w | grep -q IsViewable"
    sleep 0.9
    [ "$(icon_colour "$icon")" = "#1A2E7A" ] || fail "icon not at rest after the click"
    # The next chime, put away by a left click on the icon.
    wait_for 12 "next chime" has_form_window
    w=$(form_window)
    xdotool mousemove --window "$icon" 8 8 click 1
    wait_for 3 "chime put away by a click on the icon" sh -c "! xwininfo -id $w | grep -q IsViewable"
    kill -0 "$APP_PID" || fail "the program ended"
    ;;

  shape)
    ini "${every2s[@]}" IS_REGION=1 "IMAGE_PATH=$(win_path "$work/app/image/shape.bmp")" MESSAGE_NUM=1 MESSAGE_0=
    start_app
    wait_for 10 "chime shown" has_form_window
    w=$(form_window)
    shape=$(xwininfo -shape -id "$w")
    # The opaque pixels of the bitmap: the circle 50..150 x 10..110 and the square 20..40 x 50..70.
    extents=$(echo "$shape" | sed -n 's/.*Window shape extents: *//p')
    [ "$extents" = "131x101+20+10" ] || fail "shape extents '$extents': $shape"
    # A click on a hole goes through; one on the shape puts the chime away.
    xdotool mousemove --window "$w" 5 5 click 1
    sleep 0.4
    mapped "$w" || fail "a click on a hole hid the chime"
    xdotool mousemove --window "$w" 100 60 click 1
    wait_for 3 "chime put away" sh -c "! xwininfo -id $w | grep -q IsViewable"
    ;;

  tray-144dpi | tray-192dpi)
    # The screen's scale in this desktop's own prefix, read by each program as it starts. The
    # program hands the shell its frames at the small-icon size of that scale (24 and 32 pixels;
    # checked at the shell's door by forms.tray_icon_*dpi). Wine's tray then draws every icon at
    # its own size, 16 pixels whatever the scale (its explorer is not DPI-aware), scaling the
    # larger drawing down; so here the icon is checked as it shows: blinking between its frames.
    dpi=${scenario//[^0-9]/}
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1 ||
      fail "could not set $dpi dpi"
    ini "${every2s[@]}" IS_IMAGE=0 IS_ICONANIM=1
    start_app
    wait_for 10 "tray icon" has_tray_icon
    icon=$(tray_icon)
    # Up to ten seconds for the first chime and a blink to each frame.
    seen=
    for _ in $(seq 40); do
      shown=$(import -window "$icon" -depth 8 txt:- 2>/dev/null)
      grep -qi '#1A2E7A' <<<"$shown" && seen+=" 0"
      grep -qi '#FF8C1A' <<<"$shown" && seen+=" 1"
      grep -q 0 <<<"$seen" && grep -q 1 <<<"$seen" && break
      sleep 0.2
    done
    grep -q 0 <<<"$seen" || fail "frame 0 never seen"
    grep -q 1 <<<"$seen" || fail "frame 1 never seen: the icon does not blink"
    # The tray (the bottom right of the screen), and the icon eight times enlarged, taken whole:
    # a picture with both frames' colours caught a redraw halfway.
    read -r sw sh < <(xwininfo -root | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w, h}')
    import -window root -crop "240x24+$((sw - 240))+$((sh - 24))" "$artifacts/wine-tray-${dpi}dpi.png" ||
      fail "screenshot"
    for _ in $(seq 10); do
      import -window "$icon" -depth 8 txt:"$work/icon.txt" 2>/dev/null || continue
      grep -qi '#1A2E7A' "$work/icon.txt" && grep -qi '#FF8C1A' "$work/icon.txt" || break
      sleep 0.1
    done
    convert txt:"$work/icon.txt" -filter point -resize 800% "$artifacts/wine-tray-icon-${dpi}dpi.png" ||
      fail "screenshot"
    ;;

  second-instance)
    ini IS_IMAGE=0
    start_app
    first=$APP_PID
    wait_for 10 "tray icon" has_tray_icon
    (cd "$work/app" && exec wine ./orvane.exe) >"$work/second.log" 2>&1 &
    second=$!
    VD_PIDS+=("$second")
    wait_for 10 "box 002" box 'エラーコード：002'
    xdotool windowactivate --sync "$(box 'エラーコード：002')" key Return
    exit_code_of "$second" 10
    code=$?
    [ "$code" -eq 0 ] || fail "second instance ended with $code"
    log=$(iconv -f CP932 -t UTF-8 "$work/app/error.txt") || fail "error.txt is not code page 932"
    grep -q $'^エラーコード：002　　二重起動\r$' <<<"$log" || fail "002 not logged with CR LF: $log"
    grep -q $'^二重起動は、禁止しております。\r$' <<<"$log" || fail "002 message not logged: $log"
    kill -0 "$first" || fail "the first instance is gone"
    has_tray_icon || fail "the first instance lost its icon"
    ;;

  exit-menu)
    # No settings file: the first run writes one, and the exit writes the window state.
    start_app
    wait_for 10 "tray icon" has_tray_icon
    rm -f "$work/app/orvane.ini"
    open_tray_menu
    read -r mx my mw mh < <(geometry "$MENU")
    xdotool mousemove $((mx + mw / 2)) $((my + mh - 10)) click 1  # 終了(&X), the last item
    exit_code_of "$APP_PID" 10
    code=$?
    [ "$code" -eq 0 ] || fail "exit code $code"
    cmp "$work/app/orvane.ini" <(native $'[VERSION]\nLAST_VERSION=131073\n\n[OPTION]\nMESSAGE_POS_X=90\nMESSAGE_POS_Y=130\n\n') ||
      fail "orvane.ini: $(od -c "$work/app/orvane.ini" | head -20)"
    wait_for 3 "icon gone" no_tray_icon
    ;;

  missing-picture)
    for answer in No Yes; do
      ini "IMAGE_PATH=$(win_path "$work/app/image/none.jpg")"
      rm -f "$work/app/error.txt"
      start_app
      wait_for 10 "box 003" box 'エラーコード：003'
      b=$(box 'エラーコード：003')
      sleep 0.3
      [ "$answer" = No ] && import -window root "$artifacts/wine-box-003.png" 2>/dev/null
      if [ "$answer" = No ]; then
        xdotool windowactivate --sync "$b" key Return  # No is the default button
        exit_code_of "$APP_PID" 10
        code=$?
        [ "$code" -eq 0 ] || fail "No: exit code $code"
      else
        xdotool windowactivate --sync "$b" key y
        wait_for 10 "tray icon after Yes" has_tray_icon
        sleep 0.5
        kill -0 "$APP_PID" || fail "Yes: the program ended"
      fi
      iconv -f CP932 -t UTF-8 "$work/app/error.txt" | grep -q 'エラーコード：003　　LoadFromFile 例外発生' ||
        fail "003 not logged"
    done
    ;;

  activation)
    # With IS_ACTIVE, the program becoming active puts the chime away: a right click on the
    # picture activates it (and opens the menu, which a click elsewhere closes). Without
    # IS_ACTIVE the chime stays.
    for active in 0 1; do
      ini IS_00MINUTES=0 DISPLAYTIME=1 DISPLAYTIME_ANY_SECOND=5 "IS_ACTIVE=$active"
      start_app
      wait_for 12 "chime shown" has_form_window
      w=$(form_window)
      xdotool mousemove --window "$w" 30 30 click 3
      sleep 1
      if [ "$active" = 1 ]; then
        mapped "$w" && fail "IS_ACTIVE=1: the chime stayed when the program became active"
      else
        mapped "$w" || fail "IS_ACTIVE=0: activation put the chime away"
      fi
      xdotool mousemove 5 5 click 1
      kill "$APP_PID"
      wait "$APP_PID" 2>/dev/null
      sleep 0.5
    done
    ;;

  bad-input)
    # A settings file of binary junk around one usable line, a picture whose header claims
    # 60000 x 60000 pixels, and a write-protected error.txt: box 003, answered Yes; the program
    # runs on, the log is left as it was, and the exit still ends with 0.
    huge=$work/app/image/huge.bmp
    printf 'BM\x36\x00\x00\x00\x00\x00\x00\x00\x36\x00\x00\x00\x28\x00\x00\x00\x60\xea\x00\x00\x60\xea\x00\x00\x01\x00\x18\x00' >"$huge"
    head -c 256 /dev/zero >>"$huge"
    { head -c 3000 /dev/urandom; printf '\r\n[OPTION]\r\nIMAGE_PATH=%s\r\n' "$(win_path "$huge")"; head -c 3000 /dev/urandom; } \
      >"$work/app/orvane.ini"
    printf 'old\r\n' >"$work/app/error.txt"
    write_protect "$work/app/error.txt"
    start_app
    wait_for 10 "box 003" box 'エラーコード：003'
    xdotool windowactivate --sync "$(box 'エラーコード：003')" key y
    wait_for 10 "tray icon after Yes" has_tray_icon
    sleep 0.5
    kill -0 "$APP_PID" || fail "the program ended"
    [ "$(cat "$work/app/error.txt")" = $'old\r' ] || fail "the write-protected log was changed"
    open_tray_menu
    read -r mx my mw mh < <(geometry "$MENU")
    xdotool mousemove $((mx + mw / 2)) $((my + mh - 10)) click 1
    exit_code_of "$APP_PID" 10
    code=$?
    [ "$code" -eq 0 ] || fail "exit code $code"
    ;;

  close-request)
    # A polite request to end from outside (taskkill without /f, a task manager's "end task"):
    # the same way out as the exit command, exit code 0, the window state written, icon gone.
    printf '[OPTION]\r\nIS_IMAGE=0\r\n' >"$work/app/orvane.ini"
    start_app
    wait_for 10 "tray icon" has_tray_icon
    sed -i '/LAST_VERSION/d; /MESSAGE_POS/d' "$work/app/orvane.ini"
    wine taskkill /im orvane.exe </dev/null >"$work/taskkill.log" 2>&1
    exit_code_of "$APP_PID" 10
    code=$?
    [ "$code" -eq 0 ] || fail "exit code $code ($(cat "$work/taskkill.log"))"
    ini_text=$(iconv -f CP932 -t UTF-8 "$work/app/orvane.ini")
    grep -q $'^LAST_VERSION=131073\r$' <<<"$ini_text" || fail "LAST_VERSION not written: $ini_text"
    grep -q $'^MESSAGE_POS_X=90\r$' <<<"$ini_text" || fail "MESSAGE_POS_X not written: $ini_text"
    wait_for 3 "icon gone" no_tray_icon
    ;;

  settings | settings-unwritable)
    # From the tray menu, by mouse and keyboard: every 3 seconds from the moment of OK.
    if [ "$scenario" = settings ]; then
      ini MESSAGE_POS_X=90 MESSAGE_POS_Y=130
    else
      # A settings file the program cannot write: the dialog's changes are lost, the old
      # options stay (a chime an hour from start-up), and BCB-001 comes twice: for the dialog's
      # save and for the window state written as the options are applied again.
      ini MESSAGE_POS_X=90 MESSAGE_POS_Y=130 "${every2s[@]/DISPLAYTIME_ANY_SECOND=2/DISPLAYTIME_ANY_SECOND=3600}"
    fi
    start_app
    wait_for 10 "tray icon" has_tray_icon
    if [ "$scenario" = settings-unwritable ]; then
      sleep 1  # start-up has written the window state
      chmod a-w "$work/app/orvane.ini"
      before=$(od -c "$work/app/orvane.ini")
    fi
    open_settings() {
      open_tray_menu
      read -r mx my _ _ < <(geometry "$MENU")
      xdotool mousemove $((mx + 20)) $((my + 10)) click 1  # 設定(&O), the first item
      wait_for 5 "settings dialog" xdotool search --onlyvisible --name '^設定$'
      dlg=$(xdotool search --onlyvisible --name '^設定$' | head -1)
      # Keys go to the window with the X focus: wait for the dialog to have it (a loaded machine
      # is slow to hand it over).
      wait_for 5 "the dialog active" sh -c "[ \"\$(xdotool getactivewindow 2>/dev/null)\" = $dlg ]"
      sleep 0.3
    }
    open_settings
    [ "$scenario" = settings ] && import -window root "$artifacts/wine-settings-basic.png"
    if [ "$scenario" = settings ]; then
      # The font picker, from a library loaded when it is first asked for: it comes up, and
      # cancelled, gives the dialog back.
      xdotool key alt+f
      wait_for 5 "font picker" sh -c "xdotool search --onlyvisible --name '^フォントの指定\$' | grep -q ."
      sleep 0.3
      import -window root "$artifacts/wine-settings-font-picker.png"
      xdotool key Escape
      wait_for 5 "font picker closed" sh -c "! xdotool search --onlyvisible --name '^フォントの指定\$' >/dev/null"
      wait_for 5 "the dialog active again" sh -c "[ \"\$(xdotool getactivewindow 2>/dev/null)\" = $dlg ]"
      sleep 0.3
    fi
    xdotool key ctrl+Tab  # to the 動作タイミング page
    sleep 0.3
    for k in alt+a alt+e alt+c 3; do  # 任意, 任意時間おき, the seconds box, 3
      xdotool key "$k"
      sleep 0.25
    done
    sleep 0.3
    [ "$scenario" = settings ] && import -window root "$artifacts/wine-settings-timing.png"
    xdotool windowmove "$dlg" 100 80
    sleep 0.5
    read -r dx dy dw dh < <(geometry "$dlg")
    xdotool mousemove --window "$dlg" $((dw - 59)) $((dh - 22)) click 1  # OK(&O)
    ok_at=$SECONDS
    if [ "$scenario" = settings-unwritable ]; then
      for n in 1 2; do
        wait_for 5 "BCB-001 box $n" box 'エラーコード：BCB-001'
        [ "$n" = 1 ] && import -window root "$artifacts/wine-box-bcb-001.png" 2>/dev/null
        xdotool windowactivate --sync "$(box 'エラーコード：BCB-001')" key Return
        sleep 0.5
      done
      sleep 1
      [ -z "$(box 'エラーコード：BCB-001')" ] || fail "a third BCB-001 box"
      [ "$(od -c "$work/app/orvane.ini")" = "$before" ] || fail "orvane.ini changed"
      sleep 4
      has_form_window && fail "a chime from the lost options"
      kill -0 "$APP_PID" || fail "the program ended"
      iconv -f CP932 -t UTF-8 "$work/app/error.txt" | grep -c 'エラーコード：BCB-001' | grep -qx 2 ||
        fail "BCB-001 not logged twice"
      echo "PASS [$scenario]"
      exit 0
    fi
    wait_for 3 "dialog closed" sh -c "! xdotool search --onlyvisible --name '^設定\$' >/dev/null"
    # Every key in code page 932 with CR LF, in the order the dialog writes them after the two
    # that start-up wrote.
    text=$(iconv -f CP932 -t UTF-8 "$work/app/orvane.ini") || fail "orvane.ini is not code page 932"
    [ "$(grep -c $'\r$' <<<"$text")" = "$(wc -l <<<"$text")" ] || fail "lines without CR LF: $(od -c "$work/app/orvane.ini" | head)"
    keys=$(sed -n '/^\[OPTION\]/,/^\[/p' <<<"$text" | sed -n 's/=.*//p' | tr '\n' ' ')
    order="MESSAGE_POS_X MESSAGE_POS_Y IMAGE_PATH MESSAGE_NUM MESSAGE_0 FONT_CHARSET FONT_COLOR FONT_NAME FONT_SIZE \
IS_IMAGE IS_ICONANIM IS_ACTIVE IS_REGION IS_00MINUTES IS_BASETIME_OK BASETIME_HOUR BASETIME_MINUTE BASETIME_SECOND \
DISPLAYTIME DISPLAYTIME_ANY_HOUR DISPLAYTIME_ANY_MINUTE DISPLAYTIME_ANY_SECOND DISPLAYTIME_ONCE_HOUR \
DISPLAYTIME_ONCE_MINUTE DISPLAYTIME_ONCE_SECOND FORM_POS_X FORM_POS_Y FORM_POS_W "
    [ "$keys" = "$order" ] || fail "keys in the order: $keys"
    for key in IS_00MINUTES=0 IS_BASETIME_OK=1 DISPLAYTIME=1 DISPLAYTIME_ANY_HOUR=0 DISPLAYTIME_ANY_MINUTE=0 \
      DISPLAYTIME_ANY_SECOND=3 MESSAGE_NUM=1 'MESSAGE_0=時は満ちたり・・・' 'FONT_NAME=ＭＳ Ｐゴシック' FORM_POS_W=504; do
      grep -q "^$key"$'\r$' <<<"$text" || fail "$key not written: $text"
    done
    wait_for 10 "form window" has_form_window
    w=$(form_window)
    wait_for 6 "a chime 3 seconds after OK" mapped "$w"
    elapsed=$((SECONDS - ok_at))
    ((elapsed >= 2 && elapsed <= 5)) || fail "the chime came $elapsed s after OK"
    xdotool mousemove --window "$w" 20 150 click 1
    wait_for 3 "chime put away" sh -c "! xwininfo -id $w | grep -q IsViewable"
    # Opened again, it comes up where it was left.
    open_settings
    read -r nx ny _ _ < <(geometry "$dlg")
    [ "$nx $ny" = "$dx $dy" ] || fail "reopened at $nx,$ny, left at $dx,$dy"
    import -window root "$artifacts/wine-settings-reopened.png"
    xdotool key Return  # Enter in a field does not close it
    sleep 0.4
    xdotool search --onlyvisible --name '^設定$' >/dev/null || fail "Enter closed the dialog"
    xdotool key alt+o
    wait_for 3 "dialog closed by alt+O" sh -c "! xdotool search --onlyvisible --name '^設定\$' >/dev/null"
    kill -0 "$APP_PID" || fail "the program ended"
    ;;

  scale-*)
    # The chime on a screen of N dots per inch (Wine's LogPixels in this desktop's own prefix, as the
    # settings dialog's tests set it): the program's own JPEG, then its shaped bitmap, each at N / 96
    # times its size in the work area's corner, the shape on the picture's own pixels, the message
    # with them, and no key colour on screen.
    dpi=${scenario#scale-}
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1 ||
      fail "could not set $dpi dpi"
    images=$here/../../image
    cp "$images/p-goods1.jpg" "$images/sample-shape.bmp" "$work/app/image/" || fail "the program's pictures"
    for kind in jpeg shape; do
      if [ $kind = jpeg ]; then
        # Green, a colour the picture does not have, so that the message's ink can be told from it.
        picture=$work/app/image/p-goods1.jpg
        ini "${every2s[@]}" "IMAGE_PATH=$(win_path "$picture")" MESSAGE_NUM=1 "MESSAGE_0=時は満ちたり" \
          FONT_COLOR=65280 FONT_SIZE=14 MESSAGE_POS_X=90 MESSAGE_POS_Y=130
        printf '[VERSION]\nLAST_VERSION=131073\n' >>"$work/app/orvane.ini"  # not a first run
      else
        picture=$work/app/image/sample-shape.bmp
        ini "${every2s[@]}" IS_REGION=1 "IMAGE_PATH=$(win_path "$picture")" MESSAGE_NUM=1 MESSAGE_0=
      fi
      iconv -f UTF-8 -t CP932 "$work/app/orvane.ini" >"$work/ini" && mv "$work/ini" "$work/app/orvane.ini"
      start_app
      wait_for 14 "chime shown" has_form_window
      w=$(form_window)
      sleep 0.5
      check_scaled_chime "$kind" "$picture" "$((dpi * 100 / 96))" "$w" "$artifacts/wine-scale-$dpi-$kind.png"
      # Ended with the server of this desktop's own prefix, which is started again for the next program.
      [ "$WINEPREFIX" = "$WD_WORK/prefix" ] || fail "not our own prefix: $WINEPREFIX"
      wineserver -k >/dev/null 2>&1
      exit_code_of "$APP_PID" 10 >/dev/null
      wineserver -p </dev/null >/dev/null 2>&1
      wine cmd.exe /c exit </dev/null >/dev/null 2>&1
    done
    ;;

  *) fail "no scenario $scenario" ;;
esac
echo "PASS [$scenario]"
