#!/usr/bin/env bash
# Installs Orvane for the current user: the program folder (the executable and its pictures; the
# settings file and error.txt are kept there too, so it must stay writable), a launcher on PATH,
# the program's icon in the user's icon theme, and with --autostart an entry that starts it at
# login and names that icon. (For every user of a machine, install the Debian package instead:
# scripts/package.sh.)
#   scripts/install.sh [--autostart] [BIN_DIR]      (BIN_DIR: build/default/bin)
#   scripts/install.sh --uninstall                  (keeps the settings file and error.txt)
set -euo pipefail
cd "$(dirname "$0")/.."

autostart=0 uninstall=0 bin=build/default/bin
for arg in "$@"; do
  case $arg in
    --autostart) autostart=1 ;;
    --uninstall) uninstall=1 ;;
    -*) echo "install.sh: unknown option $arg" >&2; exit 2 ;;
    *) bin=$arg ;;
  esac
done

data=${XDG_DATA_HOME:-$HOME/.local/share}/orvane
icons=${XDG_DATA_HOME:-$HOME/.local/share}/icons/hicolor
icon=org.orvane.Orvane
launcher=$HOME/.local/bin/orvane
entry=${XDG_CONFIG_HOME:-$HOME/.config}/autostart/orvane.desktop

if [ $uninstall = 1 ]; then
  rm -f "$launcher" "$entry" "$data/orvane" "$icons"/*/apps/$icon.png
  rm -rf "$data/image"
  echo "Removed Orvane; its settings stay in $data."
  exit 0
fi

[ -x "$bin/orvane" ] || { echo "install.sh: no program in $bin (build it first: scripts/run.sh)" >&2; exit 1; }
mkdir -p "$data" "$(dirname "$launcher")"
install -m 755 "$bin/orvane" "$data/orvane"
rm -rf "$data/image"
cp -r "$bin/image" "$data/image"
# The default picture is looked for under the current directory: start in the program folder.
printf '#!/bin/sh\ncd "%s" && exec ./orvane "$@"\n' "$data" >"$launcher"
chmod 755 "$launcher"
# The icon the build drew (build/default/data/icons beside build/default/bin).
if [ -d "$bin/../data/icons" ]; then
  mkdir -p "$icons"
  cp -r "$bin/../data/icons/." "$icons/"
fi
echo "Installed Orvane in $data; start it with: $launcher"

if [ $autostart = 1 ]; then
  mkdir -p "$(dirname "$entry")"
  cat >"$entry" <<DESKTOP
[Desktop Entry]
Type=Application
Name=Orvane
Comment=Time-signal clock in the notification area
Exec=$launcher
Icon=$icon
X-GNOME-Autostart-enabled=true
DESKTOP
  echo "Orvane starts at login: $entry"
fi
