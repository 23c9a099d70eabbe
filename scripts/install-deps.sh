#!/usr/bin/env bash
# Installs every Debian package that building, running and testing Orvane needs.
# Safe to run again: packages already present are left alone.
set -euo pipefail

packages=(
  # build
  build-essential cmake ninja-build pkg-config clang-format
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  libjpeg62-turbo-dev
  # fuzzing (scripts/fuzz.sh): clang with its libFuzzer and sanitizer runtimes
  clang libclang-rt-dev
  qt6-base-dev qt6-base-dev-tools qt6-base-private-dev libxcb1-dev libxcb-shape0-dev libxkbcommon-dev
  # the chime as a layer surface on Wayland compositors that offer it: libwayland-client, wayland-scanner
  libwayland-dev wayland-protocols
  # run: Japanese button texts and faces
  qt6-translations-l10n fonts-ipafont-gothic fonts-ipafont-mincho
  # desktop tests: a real X server, window manager and tray host, and the tools to drive them
  xvfb openbox trayer xdotool x11-utils x11-xserver-utils imagemagick
  # figures: X events watched by a small helper (DAMAGE extension), instruction counts
  libxcb-damage0-dev valgrind
  # StatusNotifierItem trays: a Wayland session (sway with waybar's tray, XWayland) of its own, its
  # session bus, and gdbus to talk to the host and the item
  sway xwayland waybar grim dbus-daemon libglib2.0-bin
  # a Wayland compositor without layer shell, where the chime is a see-through X window
  weston
  # dates in error.txt follow the user's locale; the tests check a Japanese one
  locales
  # the Windows program: cross-compilers, the source of libjpeg-turbo built for it, Wine to test
  # it, zip to pack it
  mingw-w64 dpkg-dev wine wine64 zip
  # the Debian package (scripts/package.sh): debhelper builds it, zlib for the icon's PNG files; the
  # checks of the package, its desktop entry and its AppStream metadata
  debhelper zlib1g-dev lintian desktop-file-utils appstream
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

SUDO=
[ "$(id -u)" -eq 0 ] || SUDO=sudo
export DEBIAN_FRONTEND=noninteractive

if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: all ${#packages[@]} packages present"
else
  echo "install-deps: installing ${missing[*]}"
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

if ! locale -a 2>/dev/null | grep -qi '^ja_JP\.utf-\?8$'; then
  echo "install-deps: generating the ja_JP.UTF-8 locale"
  $SUDO sed -i 's/^# *\(ja_JP.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  grep -q '^ja_JP.UTF-8 UTF-8' /etc/locale.gen || echo 'ja_JP.UTF-8 UTF-8' | $SUDO tee -a /etc/locale.gen >/dev/null
  $SUDO locale-gen >/dev/null
fi
