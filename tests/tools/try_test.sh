#!/usr/bin/env bash
# The README's "try it" path as a newcomer without a display follows it: scripts/try.sh starts a
# virtual desktop with a copy of the program in a scratch folder chiming every ten seconds, and
# the commands it prints take a screenshot and right-click the tray icon; the menu's 終了 ends it
# all and removes the scratch folder. The build's own folder and settings stay untouched.
#   try_test.sh SOURCE_DIR BIN_DIR ARTIFACT_DIR
set -uo pipefail
src=$1 bin=$2 artifacts=$3
work=$(mktemp -d "${TMPDIR:-/tmp}/orvane-try-test.XXXXXX")
out=$work/try.out
mkdir -p "$artifacts"
before=$(ls -l --time-style=+%s.%N "$bin" | grep -E ' (orvane\.ini|error\.txt)$')

# In a session of its own, so that whatever is left after a failure is stopped by its group id.
env -u DISPLAY -u WAYLAND_DISPLAY setsid bash "$src/scripts/try.sh" "$bin" >"$out" 2>&1 &
try=$!
cleanup() {
  kill -- -"$try" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*"
  echo "--- try.sh said:"
  cat "$out"
  exit 1
}
until_ok() {  # until_ok SECONDS COMMAND...
  local deadline=$((SECONDS + $1))
  shift
  until "$@" >/dev/null 2>&1; do
    ((SECONDS < deadline)) || return 1
    sleep 0.1
  done
}

until_ok 20 grep -q '^Virtual desktop on DISPLAY=' "$out" || fail "no virtual desktop announced"
export DISPLAY=$(sed -n 's/^Virtual desktop on DISPLAY=\(:[0-9]*\)\..*/\1/p' "$out")
settings=$(sed -n 's/^Settings: \([^ ]*\) .*/\1/p' "$out" | head -1)
log=$(sed -n 's/.*log: \(.*\)$/\1/p' "$out" | head -1)
scratch=$(dirname "$settings")
[ -f "$settings" ] || fail "no settings file at '$settings'"
[ "$log" = "$scratch/error.txt" ] || fail "log '$log' not beside the settings"
[ "$(cd "$scratch" && pwd)" != "$(cd "$bin" && pwd)" ] || fail "the scratch folder is the build's"
grep -q '^DISPLAYTIME_ANY_SECOND=10$' "$settings" || fail "no ten-second chime in $(cat "$settings")"

# The first chime, ten seconds after the start, on the screenshot taken as printed.
shot=$(sed -n 's/^ *look at it: *\(.*import -window root shot.png\).*/\1/p' "$out")
[ -n "$shot" ] || fail "no screenshot command printed"
until_ok 25 sh -c 'xdotool search --onlyvisible --name "^Orvane  ver" | grep -q .' || fail "no chime within 25 s"
(cd "$work" && eval "$shot") || fail "the screenshot command failed: $shot"
cp "$work/shot.png" "$artifacts/try-first-chime.png"

# The right click as printed opens the menu; its 終了 ends the program, the desktop and the try.
click=$(sed -n 's/^ *right-click the icon: *//p' "$out")
[ -n "$click" ] || fail "no right-click command printed"
eval "$click" || fail "the right-click command failed: $click"
sleep 0.5
xdotool key x
until_ok 15 sh -c "! kill -0 $try" || fail "try.sh still runs after 終了"
wait "$try" || fail "try.sh ended with $?"
[ ! -e "$scratch" ] || fail "the scratch folder $scratch is left behind"
after=$(ls -l --time-style=+%s.%N "$bin" | grep -E ' (orvane\.ini|error\.txt)$')
[ "$before" = "$after" ] || fail "the build's settings or log changed: '$before' -> '$after'"
echo "PASS: a chime on a virtual desktop, screenshot and right click as printed, nothing left"
