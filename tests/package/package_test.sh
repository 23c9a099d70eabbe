#!/usr/bin/env bash
# The Debian package, checked as a user meets it: its contents, lintian, the desktop entry and the
# AppStream metadata, the dependencies apt would install, and the installed program unpacked into a
# scratch root (never into this machine's /) and started as the ordinary user nobody, with a home
# folder of its own, on a virtual desktop: the icon docked, no box, the settings written under that
# user's configuration folder, nothing written beside the program. Needs root (to become nobody).
#   package_test.sh DEB ARTIFACT_DIR
set -uo pipefail
mkdir -p "$2"
deb=$(realpath "$1") artifacts=$(realpath "$2")
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/desktop-lib.sh"

work=$(mktemp -d "/tmp/orvane-package.XXXXXX")
chmod 755 "$work"
APP_PID=
cleanup() {
  vd_stop
  cd /
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL [package]: $*" >&2
  [ -f "$work/app.log" ] && { echo "--- app.log"; cat "$work/app.log"; } >&2
  exit 1
}
source "$here/../e2e-common.sh"
[ "$(id -u)" -eq 0 ] || fail "needs root, to start the program as nobody"
passed=0
ok() { passed=$((passed + 1)); }

id=org.orvane.Orvane
version=$(dpkg-deb -f "$deb" Version)

# --- What the package holds.
dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|' >"$work/contents"
expected=(/usr/bin/orvane /usr/bin/orvane-next /usr/share/orvane/image/p-goods1.jpg
  /usr/share/orvane/image/sample-shape.bmp /usr/share/applications/$id.desktop /usr/share/metainfo/$id.metainfo.xml
  /usr/share/man/man1/orvane.1.gz /usr/share/man/man1/orvane-next.1.gz /usr/share/doc/orvane/copyright)
for size in 16 22 24 32 48 64 128 256; do expected+=("/usr/share/icons/hicolor/${size}x$size/apps/$id.png"); done
for f in "${expected[@]}"; do grep -qx "$f" "$work/contents" || fail "the package lacks $f"; done
ok
# The dependencies are computed from the libraries the program links: Qt among them.
dpkg-deb -f "$deb" Depends | grep -q 'libqt6gui6' || fail "no computed dependency on Qt: $(dpkg-deb -f "$deb" Depends)"
# apt could install it here: every dependency resolves (a simulation; nothing is installed).
apt-get install -s -qq "$deb" >"$work/apt.log" 2>&1 || fail "apt cannot install it: $(tail -5 "$work/apt.log")"
ok

# --- The Debian and freedesktop checks.
lintian --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1 || fail "lintian: $(cat "$work/lintian.log")"
ok
root=$work/root
dpkg -x "$deb" "$root"
desktop-file-validate "$root/usr/share/applications/$id.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$root/usr/share/metainfo/$id.metainfo.xml" >"$work/appstream.log" 2>&1 ||
  fail "appstreamcli: $(cat "$work/appstream.log")"
grep -q "<release version=\"$version\"" "$root/usr/share/metainfo/$id.metainfo.xml" || fail "metainfo release is not $version"
for size in 16 48 256; do
  [ "$(identify -format '%wx%h %[channels]' "$root/usr/share/icons/hicolor/${size}x$size/apps/$id.png")" = "${size}x$size srgba" ] ||
    fail "the ${size}px icon is not ${size}x$size with alpha"
done
ok

# --- The installed program, as nobody with a home folder of its own.
home=$work/home
mkdir -p "$home/run"
chmod 700 "$home/run"
chown -R nobody:nogroup "$home"
as_user() {  # as_user COMMAND...: with the user's environment only (run it in the user's home folder)
  setpriv --reuid=nobody --regid=nogroup --clear-groups --reset-env -- \
    env HOME="$home" XDG_RUNTIME_DIR="$home/run" DISPLAY="${DISPLAY:-}" LANG=C.UTF-8 PATH=/usr/bin:/bin "$@"
}
cd "$home" || fail "no home folder"
orvane=$root/usr/bin/orvane

[ "$(as_user "$orvane" --version)" = "orvane $version" ] || fail "--version: $(as_user "$orvane" --version 2>&1)"
as_user "$orvane" --help >"$work/help.txt" 2>&1 || fail "--help exits with $?"
grep -qx "Settings file: $home/.config/orvane/orvane.ini" "$work/help.txt" || fail "--help: $(cat "$work/help.txt")"
[ ! -e "$home/.config" ] || fail "--version or --help made a folder"
man -l "$root/usr/share/man/man1/orvane.1.gz" 2>/dev/null | grep -q "XDG_CONFIG_HOME/orvane/orvane.ini" || fail "man page"
ok

vd_start tray 960x540 || fail "virtual desktop"  # 16:9, the picture a good share of it
xsetroot -solid '#35506e'
start_installed() {
  # setpriv and env each exec the next: $! is the program itself.
  setpriv --reuid=nobody --regid=nogroup --clear-groups --reset-env -- \
    env HOME="$home" XDG_RUNTIME_DIR="$home/run" DISPLAY="$DISPLAY" LANG=C.UTF-8 PATH=/usr/bin:/bin \
    "$orvane" >"$work/app.log" 2>&1 &
  APP_PID=$!
  VD_PIDS+=($APP_PID)
}
form_window() { xdotool search --name '^Orvane  ver\. 2\.01$' 2>/dev/null | head -1; }
tray_icon() { vd_tray_icon; }

start_installed
wait_for 15 "tray icon docked" has_tray_icon
wait_for 10 "settings written under the user's configuration folder" \
  grep -q 'LAST_VERSION=131073' "$home/.config/orvane/orvane.ini"
# No box: nothing of ours is mapped but the tray icon, nothing logged, nothing said on the terminal.
sleep 1
for w in $(xdotool search --onlyvisible --class orvane 2>/dev/null); do
  [ "$w" = "$(($(tray_icon)))" ] || fail "a window is shown on the first run: $(xprop -id "$w" WM_NAME)"
done
[ ! -e "$home/.config/orvane/error.txt" ] || fail "error.txt: $(cat "$home/.config/orvane/error.txt")"
[ ! -s "$work/app.log" ] || fail "the terminal shows: $(head -c 600 "$work/app.log")"
[ "$(stat -c %U "$home/.config/orvane/orvane.ini")" = nobody ] || fail "the settings file is not the user's"
# The windows carry the desktop entry's id, so the shell finds its name and icon.
xprop -id "$(form_window)" WM_CLASS | grep -qF "= \"orvane\", \"$id\"" ||
  fail "WM_CLASS: $(xprop -id "$(form_window)" WM_CLASS)"
kill -TERM "$APP_PID"
exit_code_of "$APP_PID" 10 || fail "exit code $?"
ok

# A chime from the package's default picture: its screenshot is the one the AppStream metadata shows.
cat >"$home/.config/orvane/orvane.ini" <<'INI'
[OPTION]
IS_00MINUTES=0
DISPLAYTIME=1
DISPLAYTIME_ANY_SECOND=2
INI
start_installed
wait_for 15 "tray icon docked again" has_tray_icon
wait_for 10 "a chime" sh -c 'w=$(xdotool search --name "^Orvane  ver\\. 2\\.01\$" | head -1); [ -n "$w" ] && xwininfo -id "$w" | grep -q IsViewable'
sleep 0.5
import -window root "$artifacts/package-chime.png" || fail "screenshot"
[ ! -e "$home/.config/orvane/error.txt" ] || fail "error.txt after a chime: $(cat "$home/.config/orvane/error.txt")"
kill -TERM "$APP_PID"
exit_code_of "$APP_PID" 10 || fail "exit code $? after a chime"
ok

# Nothing was written beside the installed program.
[ "$(find "$root" -newer "$deb" -type f | wc -l)" = 0 ] || fail "written into the package's folders: $(find "$root" -newer "$deb" -type f)"
ok
echo "$passed passed, 0 failed"
