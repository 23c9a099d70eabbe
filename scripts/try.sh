#!/usr/bin/env bash
# Tries Orvane out without touching your settings: a copy of the program in a scratch folder of
# its own, with a chime every ten seconds from the moment it starts, on this desktop (or on a
# virtual one when there is no display). Ending Orvane (its menu's 終了, or Ctrl+C here) removes the
# scratch folder again.
#   scripts/try.sh [BIN_DIR]      (without BIN_DIR: installs what is needed and builds first)
set -euo pipefail
cd "$(dirname "$0")/.."

if [ $# -ge 1 ]; then
  bin=$1
else
  bash scripts/install-deps.sh
  cmake --preset default >/dev/null
  cmake --build --preset default -j "$(nproc)" --target orvane
  bin=build/default/bin
fi
[ -x "$bin/orvane" ] || { echo "try.sh: no orvane in $bin" >&2; exit 1; }

scratch=$(mktemp -d "${TMPDIR:-/tmp}/orvane-try.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
cp "$bin/orvane" "$scratch/"
cp -r "$bin/image" "$scratch/image"
cat >"$scratch/orvane.ini" <<'INI'
[OPTION]
IS_00MINUTES=0
IS_BASETIME_OK=1
DISPLAYTIME=1
DISPLAYTIME_ANY_HOUR=0
DISPLAYTIME_ANY_MINUTE=0
DISPLAYTIME_ANY_SECOND=10
INI

echo "Trying Orvane in $scratch: a chime every 10 seconds. A left click puts it away."
if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
  # A runtime folder of its own, so that an Orvane you already run does not refuse this one.
  mkdir -m 700 "$scratch/run"
  echo "On DISPLAY=$DISPLAY: right-click its icon in the notification area for 設定 and 終了."
  echo "Settings: $scratch/orvane.ini   log: $scratch/error.txt"
  (cd "$scratch" && XDG_RUNTIME_DIR=$scratch/run ./orvane) || true
else
  bash scripts/virtual-desktop.sh "$scratch" || true
fi
