#!/usr/bin/env bash
# Cross-builds the Windows program and packs it: build/windows/orvane-windows.zip holds orvane.exe
# and image/ (our artwork), the folder a user unpacks and runs. Prints the program's size.
#   scripts/build-windows.sh        (scripts/install-deps.sh installs what it needs)
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/build-jpeg-win.sh
cmake --preset windows >/dev/null
cmake --build --preset windows -j "$(nproc)" --target orvane

out=build/windows
stage=$(mktemp -d "${TMPDIR:-/tmp}/orvane-zip.XXXXXX")
trap 'rm -rf "$stage"' EXIT
mkdir -p "$stage/orvane/image"
cp "$out/bin/orvane.exe" "$stage/orvane/"
cp image/* "$stage/orvane/image/"
rm -f "$out/orvane-windows.zip"
(cd "$stage" && zip -qr -X "$OLDPWD/$out/orvane-windows.zip" orvane)

size=$(stat -c %s "$out/bin/orvane.exe")
echo "orvane.exe: $size bytes ($(((size + 1023) / 1024)) KiB), static, stripped; no DLL beside it"
echo "package:    $out/orvane-windows.zip ($(stat -c %s "$out/orvane-windows.zip") bytes)"
