#!/usr/bin/env bash
# End-to-end scenarios of the real orvane binary on a headless sway session with waybar as the
# panel and tray host (a StatusNotifierWatcher), XWayland for the program, driven over D-Bus with
# gdbus, with swaymsg, and with clicks through a virtual pointer (wl-click); screenshots by grim.
#   sway.sh SCENARIO ORVANE_BINARY ARTIFACT_DIR WL_CLICK_BINARY
# Scenarios: tray-host-first (the menu over dbusmenu: 設定 opens the dialog, 終了 ends with code 0;
# ContextMenu opens the menu at the cursor; one bus connection while blinking), tray-host-late (the
# host starts 5 s after the program), tray-host-restart (the host restarts during a chime), chime
# (a layer surface in the corner above the bar, the focus kept, put away by a click), shape (the
# picture transparent outside its shape, clicks there going through).
#
# sway refuses to run as root, so the session runs as the unprivileged user nobody, in a mount and
# network namespace of its own: a private /tmp (XWayland's socket and lock never meet another X
# server's), its own runtime folder and its own session bus. Needs root (for the namespace) and
# the packages scripts/install-deps.sh installs; a missing one fails the test by name. E2E_TRACE=1
# traces the steps inside the session.
set -uo pipefail
scenario=$1 binary=$2 artifacts=$3 clicker=${4:-}
here=$(cd "$(dirname "$0")" && pwd)

fail() {
  echo "FAIL [sway.$scenario]: $*" >&2
  for f in "$work/app/error.txt" "$work/app.log" "$work/sway.log" "$work/waybar.log"; do
    [ -s "$f" ] && { echo "--- ${f##*/}"; tail -n 40 "$f"; } >&2
  done
  exit 1
}

if [ "${SNI_INNER:-}" = "" ]; then
  # --- as root, outside: check the tools, make the folder, enter the namespace.
  for tool in sway waybar weston weston-screenshooter trayer Xwayland dbus-daemon dbus-monitor gdbus swaymsg grim unshare setpriv xdotool; do
    command -v "$tool" >/dev/null || { echo "FAIL [sway.$scenario]: $tool is not installed (scripts/install-deps.sh installs it)" >&2; exit 1; }
  done
  [ "$(id -u)" -eq 0 ] || { echo "FAIL [sway.$scenario]: needs root, for a private namespace to run sway in as nobody" >&2; exit 1; }
  work=$(mktemp -d "/tmp/orvane-sway-$scenario.XXXXXX")
  trap 'rm -rf "$work"' EXIT
  mkdir -p "$work/app/image" "$work/run" "$work/home" "$work/out" "$artifacts"
  cp "$binary" "$work/app/orvane"
  [ -z "$clicker" ] || cp "$clicker" "$work/wl-click"
  # The session runs this script from the work folder: the source tree may lie under /tmp, which
  # the namespace hides, or in a folder that nobody cannot read.
  cp "$0" "$work/sway.sh"
  convert -size 320x200 gradient:'#102a66-#f0a030' "$work/app/image/p-goods1.jpg"
  # A shaped picture: a disc and a light square on the key colour of pixel (0, 0).
  convert -size 200x120 xc:'#ff00ff' -fill '#2060c0' -draw 'circle 100,60 100,10' -fill '#f0f0f0' \
    -draw 'rectangle 20,50 40,70' -type TrueColor "BMP3:$work/app/image/shape.bmp"
  chown -R nobody:nogroup "$work"
  chmod 700 "$work/run"
  chmod 755 "$work"
  # Inside: /tmp becomes a tmpfs of its own, and the work folder is bound back into it through a
  # descriptor opened before.
  SNI_INNER=1 SNI_WORK=$work unshare --mount --net --fork --kill-child -- bash -c '
    set -e
    exec 9<"$SNI_WORK"
    mount --make-rprivate /
    mount -t tmpfs -o mode=1777 tmpfs /tmp
    mkdir -p "$SNI_WORK" /tmp/.X11-unix
    chmod 1777 /tmp/.X11-unix
    mount --no-canonicalize --bind /proc/self/fd/9 "$SNI_WORK"
    exec 9<&-
    exec setpriv --reuid=nobody --regid=nogroup --clear-groups --reset-env -- \
      env SNI_INNER=2 SNI_WORK="$SNI_WORK" E2E_TRACE="${E2E_TRACE:-}" ASAN_OPTIONS="${ASAN_OPTIONS:-}" UBSAN_OPTIONS="${UBSAN_OPTIONS:-}" PATH=/usr/local/bin:/usr/bin:/bin bash "$0" "$@"
  ' "$work/sway.sh" "$scenario" "$work/app/orvane" "$work/out"
  status=$?
  cp "$work"/out/*.png "$artifacts/" 2>/dev/null
  if [ $status -ne 0 ]; then
    for f in app/error.txt app.log dbus.log sway.log weston.log waybar.log; do
      [ -s "$work/$f" ] && { echo "--- $f"; tail -n 40 "$work/$f"; } >&2
    done
  fi
  exit $status
fi

# --- as nobody, inside the namespace.
[ -n "${E2E_TRACE:-}" ] && set -x
work=$SNI_WORK
out=$work/out
export HOME=$work/home XDG_RUNTIME_DIR=$work/run XDG_CONFIG_HOME=$work/home/.config
export LANG=C.UTF-8
PIDS=()
cleanup() {
  local i
  for ((i = ${#PIDS[@]} - 1; i >= 0; i--)); do kill "${PIDS[i]}" 2>/dev/null; done
  for ((i = ${#PIDS[@]} - 1; i >= 0; i--)); do wait "${PIDS[i]}" 2>/dev/null; done
}
trap cleanup EXIT
fail() {
  echo "FAIL [sway.$scenario]: $*" >&2
  exit 1
}
wait_for() {  # wait_for SECONDS DESCRIPTION COMMAND...
  local deadline=$((SECONDS + $1)) what=$2
  shift 2
  until "$@" >/dev/null 2>&1; do
    ((SECONDS < deadline)) || fail "timed out waiting for: $what"
    sleep 0.05
  done
}
now_ms() { date +%s%3N; }

# The session bus.
dbus-daemon --session --address="unix:path=$XDG_RUNTIME_DIR/bus" --nofork --nopidfile >"$work/dbus.log" 2>&1 &
PIDS+=($!)
export DBUS_SESSION_BUS_ADDRESS="unix:path=$XDG_RUNTIME_DIR/bus"
wait_for 10 "session bus" gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
  --method org.freedesktop.DBus.GetId

if [[ $scenario == weston-* ]]; then
  # weston, headless, drawing with pixman (its default renderer draws nothing), with XWayland; its
  # panel, start-up fade and idle dimming off, and the background of the sway session. --debug lets weston-screenshooter work.
  cat >"$work/weston.ini" <<CONF
[core]
idle-time=0
[shell]
background-color=0xff336699
panel-position=none
startup-animation=none
CONF
  weston --backend=headless-backend.so --use-pixman --xwayland --width=1280 --height=800 \
    --config="$work/weston.ini" --socket=wayland-orvane --debug >"$work/weston.log" 2>&1 &
  PIDS+=($!)
  export WAYLAND_DISPLAY=wayland-orvane
  wait_for 15 "weston" test -S "$XDG_RUNTIME_DIR/wayland-orvane"
  wait_for 15 "weston's XWayland" grep -q 'listening on display' "$work/weston.log"
  export DISPLAY=$(grep -o 'listening on display :[0-9]*' "$work/weston.log" | head -1 | grep -o ':[0-9]*')
  wait_for 10 "XWayland" xdotool getdisplaygeometry
else
  # sway, headless, with XWayland started at once; it tells its environment through a file.
  cat >"$work/sway.conf" <<CONF
output HEADLESS-1 resolution 1280x800 bg #336699 solid_color
xwayland force
seat * hide_cursor 300
for_window [title="^focusme$"] floating enable, resize set 300 100, move position 50 50
exec env > $work/sway.env
CONF
  WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 sway -c "$work/sway.conf" >"$work/sway.log" 2>&1 &
  PIDS+=($!)
  wait_for 15 "sway's environment" grep -q '^DISPLAY=' "$work/sway.env"
  for v in DISPLAY WAYLAND_DISPLAY SWAYSOCK; do export "$(grep "^$v=" "$work/sway.env")"; done
  wait_for 10 "XWayland" xdotool getdisplaygeometry
fi

cat >"$work/bar.json" <<'BAR'
{"position": "bottom", "height": 30, "modules-right": ["tray"], "tray": {"spacing": 4}}
BAR
WAYBAR_PID=
start_host() {
  waybar -c "$work/bar.json" >>"$work/waybar.log" 2>&1 &
  WAYBAR_PID=$!
  PIDS+=($!)
}
watcher_up() {
  gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
    --method org.freedesktop.DBus.NameHasOwner org.kde.StatusNotifierWatcher | grep -q true
}
# The items the watcher holds, one per line ("service/path" or "service").
items() {
  gdbus call --session --dest org.kde.StatusNotifierWatcher --object-path /StatusNotifierWatcher \
    --method org.freedesktop.DBus.Properties.Get org.kde.StatusNotifierWatcher RegisteredStatusNotifierItems 2>/dev/null |
    grep -o "'[^']*'" | tr -d "'"
}
registered() { items | grep -q .; }
item_service() { items | head -1 | sed 's|/.*||'; }
item_path() { local i; i=$(items | head -1); [[ $i == */* ]] && echo "/${i#*/}" || echo /StatusNotifierItem; }
item_prop() {  # item_prop NAME
  gdbus call --session --dest "$(item_service)" --object-path "$(item_path)" \
    --method org.freedesktop.DBus.Properties.Get org.kde.StatusNotifierItem "$1"
}
menu_path() { item_prop Menu | grep -o "'/[^']*'" | tr -d "'"; }
menu_layout() {
  gdbus call --session --dest "$(item_service)" --object-path "$(menu_path)" \
    --method com.canonical.dbusmenu.GetLayout -- 0 -1 '[]'
}
# The id of the menu entry whose label is LABEL.
menu_id() {  # menu_id LABEL
  menu_layout | grep -o "([0-9]*, {[^}]*'label': <'$1'>" | grep -o '^([0-9]*' | tr -d '('
}
menu_click() {  # menu_click LABEL
  local id
  id=$(menu_id "$1")
  [ -n "$id" ] || fail "no menu entry '$1' in: $(menu_layout)"
  gdbus call --session --dest "$(item_service)" --object-path "$(menu_path)" \
    --method com.canonical.dbusmenu.Event "$id" clicked '<0>' 0 >/dev/null || fail "Event $1"
}
# The menu opened at a point: a window of ours on screen, not a managed one, that is not the chime.
popup_menu() {
  local w
  for w in $(xdotool search --onlyvisible --class orvane 2>/dev/null); do
    xwininfo -id "$w" | grep -q 'Override Redirect State: yes' || continue
    [ "$(xdotool getwindowname "$w")" = "Orvane  ver. 2.01" ] && continue
    echo "$w"
    return 0
  done
  return 1
}
# How many connections to the session bus the process PID holds.
connections_of() {  # connections_of PID
  local name n=0
  for name in $(gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
    --method org.freedesktop.DBus.ListNames | grep -o "':[0-9.]*'" | tr -d "'"); do
    gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
      --method org.freedesktop.DBus.GetConnectionUnixProcessID "$name" 2>/dev/null | grep -q "uint32 $1," && n=$((n + 1))
  done
  echo "$n"
}
# A window of the X program by its title (a regular expression), as sway lists it.
x_window_titled() { xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }

# Screenshots and their pixels ("#RRGGBB").
background="#336699"
shot() {
  if [ -n "${SWAYSOCK:-}" ]; then
    grim "$1" || fail "screenshot"
  else
    mkdir -p "$work/shots"
    rm -f "$work"/shots/*.png
    (cd "$work/shots" && timeout 10 weston-screenshooter >/dev/null 2>&1) || fail "screenshot"
    mv "$work"/shots/wayland-screenshot-*.png "$1" || fail "no screenshot"
  fi
}
pixel() {  # pixel PNG X Y
  convert "$1" -crop "1x1+$2+$3" -depth 8 txt:- 2>/dev/null | awk 'NR==2 {print substr($3, 1, 7)}'
}
# True when the desktop shows something else than its background at X Y now.
chime_at() {  # chime_at X Y
  (shot "$work/poll.png") 2>/dev/null && [ "$(pixel "$work/poll.png" "$1" "$2")" != "$background" ]
}
no_chime_at() { ! chime_at "$@"; }
# The node that has the keyboard focus of the seat.
seat_focus() { swaymsg -t get_seats | grep -o '"focus": [0-9]*' | head -1; }

APP_PID=
start_app() {
  (cd "$work/app" && QT_QPA_PLATFORM=xcb exec ./orvane) >"$work/app.log" 2>&1 &
  APP_PID=$!
  PIDS+=($APP_PID)
}
ini() { { echo '[OPTION]'; printf '%s\n' "$@"; } >"$work/app/orvane.ini"; }
# One chime SECONDS from now and the next an hour later: every hour from a base time of day
# (stored as hour + 1, minute + 1, second), so that a chime put away stays away.
chime_in() {  # chime_in SECONDS, or chime_in @EPOCH_SECONDS
  local t when=$1
  [[ $when == @* ]] || when="@$(($(date +%s) + when))"
  t=$(date -d "$when" '+%-H %-M %-S')
  set -- $t
  echo IS_00MINUTES=0 DISPLAYTIME=0 IS_BASETIME_OK=0 "BASETIME_HOUR=$(($1 + 1))" "BASETIME_MINUTE=$(($2 + 1))" "BASETIME_SECOND=$3"
}
every2s=(IS_00MINUTES=0 DISPLAYTIME=1 DISPLAYTIME_ANY_SECOND=2 IS_ICONANIM=1)

case $scenario in
  tray-host-first)
    ini "${every2s[@]}"
    start_host
    wait_for 15 "the watcher and its host" watcher_up
    sleep 0.5
    start_app
    wait_for 10 "item registered" registered
    # The menu, exported over dbusmenu with both entries and their access keys.
    wait_for 5 "menu exported" sh -c "gdbus call --session --dest '$(item_service)' --object-path '$(item_path)' --method org.freedesktop.DBus.Properties.Get org.kde.StatusNotifierItem Menu | grep -q \"'/\""
    layout=$(menu_layout)
    echo "$layout" | grep -q "'設定(_O)'" || fail "no 設定(_O) in the menu: $layout"
    echo "$layout" | grep -q "'終了(_X)'" || fail "no 終了(_X) in the menu: $layout"
    echo "$layout" | grep -q "'type': <'separator'>" || fail "no separator in the menu: $layout"
    # The icon is exported at every size it is drawn at, so the host takes the one for its bar's
    # height and scale rather than stretching one: (width, height, ARGB bytes) per size.
    sizes=$(item_prop IconPixmap | grep -o '([0-9]*, [0-9]*, \[' | tr -d '([,' | tr '\n' ' ')
    [ "$sizes" = "16 16  20 20  24 24  32 32  " ] || fail "IconPixmap sizes: $sizes"
    # One bus connection for the icon's life: no new one while it blinks for 10 s.
    dbus-monitor --session "type='method_call',member='Hello'" "type='signal',member='NewIcon'" >"$work/monitor.log" 2>&1 &
    mon=$!
    PIDS+=($mon)
    sleep 10
    kill "$mon"
    hellos=$(grep -c 'member=Hello' "$work/monitor.log")
    newicons=$(grep -c 'member=NewIcon' "$work/monitor.log")
    echo "over 10 s of blinking: $hellos new connections, $newicons icon changes; the program holds $(connections_of "$APP_PID")"
    [ "$hellos" -eq 0 ] || fail "$hellos new bus connections while blinking"
    [ "$(connections_of "$APP_PID")" -le 2 ] || fail "the program holds $(connections_of "$APP_PID") bus connections"
    [ "$newicons" -ge 8 ] || fail "the icon did not blink ($newicons changes in 10 s)"
    grim "$out/sway-chime.png" || true
    # A host that asks the item for its menu at a point (ContextMenu) gets the menu there.
    gdbus call --session --dest "$(item_service)" --object-path "$(item_path)" \
      --method org.kde.StatusNotifierItem.ContextMenu 600 500 >/dev/null || fail "ContextMenu"
    wait_for 5 "menu opened by ContextMenu" popup_menu
    grim "$out/sway-context-menu.png" || true
    xdotool windowunmap "$(popup_menu)"
    # 設定 from the host's menu opens the settings dialog; closing it keeps the program running.
    menu_click '設定(_O)'
    wait_for 10 "settings dialog" x_window_titled '^設定$'
    grim "$out/sway-settings.png" || true
    swaymsg '[title="^設定$"] kill' >/dev/null
    wait_for 10 "settings dialog closed" sh -c "! xdotool search --onlyvisible --name '^設定\$'"
    kill -0 "$APP_PID" || fail "the program ended with the dialog"
    # 終了 ends the program with exit code 0.
    menu_click '終了(_X)'
    deadline=$((SECONDS + 10))
    while kill -0 "$APP_PID" 2>/dev/null; do
      ((SECONDS < deadline)) || fail "終了 did not end the program"
      sleep 0.1
    done
    wait "$APP_PID"
    code=$?
    [ "$code" -eq 0 ] || fail "exit code $code"
    wait_for 5 "item gone from the watcher" sh -c '! gdbus call --session --dest org.kde.StatusNotifierWatcher --object-path /StatusNotifierWatcher --method org.freedesktop.DBus.Properties.Get org.kde.StatusNotifierWatcher RegisteredStatusNotifierItems | grep -q StatusNotifierItem'
    ;;

  tray-host-late)
    # The panel comes up 5 s after the program, within its ten seconds of retries: the icon
    # registers, and notice 011 says at which attempt.
    ini IS_IMAGE=0
    start_app
    sleep 5
    registered && fail "an item before there was a host"
    t0=$(now_ms)
    start_host
    wait_for 15 "watcher" watcher_up
    t1=$(now_ms)
    wait_for 10 "item registered" registered
    t2=$(now_ms)
    echo "host started -> watcher up $((t1 - t0)) ms -> item registered $((t2 - t1)) ms"
    wait_for 10 "notice 011" x_window_titled 'エラーコード：011'
    grim "$out/sway-late-011.png" || true
    swaymsg '[title="エラーコード：011"] kill' >/dev/null
    wait_for 5 "notice 011 logged" grep -q 'タスクトレイアイコン登録は[0-9]*回目で成功しました。' "$work/app/error.txt"
    kill -0 "$APP_PID" || fail "the program ended"
    wait_for 5 "menu exported" sh -c "gdbus call --session --dest '$(item_service)' --object-path '$(item_path)' --method org.freedesktop.DBus.Properties.Get org.kde.StatusNotifierItem Menu | grep -q \"'/\""
    ;;

  tray-host-restart)
    # The panel restarts while a chime blinks: the item is registered with the new watcher, still
    # blinking.
    ini "${every2s[@]}"
    start_host
    wait_for 15 "watcher" watcher_up
    start_app
    wait_for 10 "item registered" registered
    wait_for 10 "a chime" sh -c "item_status=\$(gdbus call --session --dest '$(item_service)' --object-path '$(item_path)' --method org.freedesktop.DBus.Properties.Get org.kde.StatusNotifierItem IconPixmap | md5sum); sleep 0.8; [ \"\$item_status\" != \"\$(gdbus call --session --dest '$(item_service)' --object-path '$(item_path)' --method org.freedesktop.DBus.Properties.Get org.kde.StatusNotifierItem IconPixmap | md5sum)\" ]"
    kill "$WAYBAR_PID"
    wait "$WAYBAR_PID" 2>/dev/null
    wait_for 5 "watcher gone" sh -c "! gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus --method org.freedesktop.DBus.NameHasOwner org.kde.StatusNotifierWatcher | grep -q true"
    start_host
    wait_for 15 "watcher back" watcher_up
    t1=$(now_ms)
    wait_for 10 "item registered again" registered
    t2=$(now_ms)
    echo "watcher back -> item registered again $((t2 - t1)) ms"
    ((t2 - t1 <= 2000)) || fail "the item came back after $((t2 - t1)) ms"
    dbus-monitor --session "type='signal',member='NewIcon'" >"$work/monitor.log" 2>&1 &
    mon=$!
    PIDS+=($mon)
    sleep 3
    kill "$mon"
    [ "$(grep -c 'member=NewIcon' "$work/monitor.log")" -ge 2 ] || fail "not blinking after the restart"
    grim "$out/sway-restarted.png" || true
    ;;
  chime)
    # A chime: a layer surface in the bottom-right corner of the output, above the bar
    # (not over it), the keyboard focus left where it was; a left click on it puts it away.
    start_host
    wait_for 15 "watcher" watcher_up
    xmessage -name focusme -geometry 300x100+50+50 "I keep the focus" >/dev/null 2>&1 &
    PIDS+=($!)
    wait_for 10 "a window to hold the focus" x_window_titled '^focusme$'
    sleep 1
    shot "$work/before.png"
    bar=$(pixel "$work/before.png" 1100 790)
    [ "$bar" != "$background" ] || fail "no bar at the bottom"
    focus=$(seat_focus)
    due=$(($(date +%s) + 4))
    ini $(chime_in "@$due") IS_ICONANIM=1
    start_app
    wait_for 15 "the chime on screen" chime_at 1270 760
    echo "due -> first screenshot showing the chime: $(($(now_ms) - due * 1000)) ms (a screenshot takes about 100 ms)"
    sleep 0.3
    shot "$out/sway-chime.png"
    # 320 x 200 in the corner above the 30-pixel bar: x 960..1279, y 570..769.
    for p in "1279 769" "960 570" "1279 570" "960 769"; do
      [ "$(pixel "$out/sway-chime.png" $p)" != "$background" ] || fail "no picture at $p"
    done
    for p in "959 700" "1100 569"; do
      [ "$(pixel "$out/sway-chime.png" $p)" = "$background" ] || fail "picture beyond its corner at $p"
    done
    [ "$(pixel "$out/sway-chime.png" 1100 790)" = "$bar" ] || fail "the chime lies over the bar"
    echo "chime at x 960..1279, y 570..769; the bar from y 770; output 1280 x 800"
    [ "$(seat_focus)" = "$focus" ] || fail "the focus moved from $focus to $(seat_focus)"
    "$work/wl-click" 1120 670 left || fail "click"
    wait_for 3 "chime put away" no_chime_at 1270 760
    kill -0 "$APP_PID" || fail "the program ended"
    ;;

  shape)
    # A shaped picture: what lies outside its shape shows the desktop (not black), and a click
    # there goes through; a click inside puts it away.
    start_host
    wait_for 15 "watcher" watcher_up
    ini $(chime_in 4) IS_REGION=1 "IMAGE_PATH=$work/app/image/shape.bmp"
    start_app
    # 200 x 120 above the bar: x 1080..1279, y 650..769; the disc's centre at (1180, 710).
    wait_for 15 "the chime on screen" chime_at 1180 710
    sleep 0.3
    shot "$out/sway-shape.png"
    [ "$(pixel "$out/sway-shape.png" 1180 710)" = "#2060C0" ] || fail "disc: $(pixel "$out/sway-shape.png" 1180 710)"
    [ "$(pixel "$out/sway-shape.png" 1110 715)" = "#F0F0F0" ] || fail "square: $(pixel "$out/sway-shape.png" 1110 715)"
    for p in "1083 653" "1276 766" "1276 653"; do
      [ "$(pixel "$out/sway-shape.png" $p)" = "$background" ] || fail "not transparent outside the shape at $p: $(pixel "$out/sway-shape.png" $p)"
    done
    "$work/wl-click" 1083 653 left || fail "click"
    sleep 1
    chime_at 1180 710 || fail "a click outside the shape put the chime away"
    "$work/wl-click" 1180 710 left || fail "click"
    wait_for 3 "chime put away" no_chime_at 1180 710
    ;;
  weston-shape)
    # weston has no layer shell: the chime is an X window on its XWayland, whose window manager
    # publishes no work area. trayer, an X client too, is the tray host: a 24-pixel panel that
    # reserves the bottom edge with a strut (weston's window manager places trayer's window where it
    # likes, but the reservation stands). The chime sits in the corner above the reserved edge,
    # inside the output, and is transparent outside its shape, not black.
    trayer --edge bottom --align right --widthtype pixel --width 200 --height 24 --SetDockType true \
      --SetPartialStrut true --transparent false --tint 0x202020 >/dev/null 2>&1 &
    PIDS+=($!)
    wait_for 10 "tray host" sh -c "xdotool search --classname trayer"
    # weston draws the background colour a shade off what it was given.
    shot "$work/empty.png"
    background=$(pixel "$work/empty.png" 640 400)
    ini $(chime_in 4) IS_REGION=1 "IMAGE_PATH=$work/app/image/shape.bmp"
    start_app
    # 200 x 120 above the panel: x 1080..1279, y 656..775; the disc's centre at (1180, 716).
    wait_for 20 "the chime on screen" chime_at 1180 716
    sleep 0.3
    shot "$out/weston-shape.png"
    w=$(xdotool search --name '^Orvane  ver\. 2\.01$' | head -1)
    geometry=$(xwininfo -id "$w" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4} /Width/ {w=$2} /Height/ {h=$2} END {print x, y, w, h}')
    echo "chime window at $geometry (x y width height) on the 1280 x 800 output, the panel from y 776"
    [ "$geometry" = "1080 656 200 120" ] || fail "chime window at $geometry"
    [ "$(pixel "$out/weston-shape.png" 1180 716)" = "#2060C0" ] || fail "disc: $(pixel "$out/weston-shape.png" 1180 716)"
    [ "$(pixel "$out/weston-shape.png" 1110 721)" = "#F0F0F0" ] || fail "square: $(pixel "$out/weston-shape.png" 1110 721)"
    for p in "1083 659" "1276 772" "1276 659"; do
      [ "$(pixel "$out/weston-shape.png" $p)" = "$background" ] || fail "not transparent outside the shape at $p: $(pixel "$out/weston-shape.png" $p)"
    done
    ;;
  *) fail "no such scenario" ;;
esac
echo "PASS [sway.$scenario]"
