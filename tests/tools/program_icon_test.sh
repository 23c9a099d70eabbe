#!/usr/bin/env bash
# The program's icon resource, app/orvane.ico: kept in the tree because the Windows build is a cross
# build that cannot run the build machine's tools. It must be byte for byte what tools/make_artwork
# draws now, and an icon file that holds every size a Windows shell asks for.
#   program_icon_test.sh MAKE_ARTWORK SOURCE_DIR
set -euo pipefail
tool=$1 src=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/orvane-icon-test.XXXXXX")
trap 'rm -rf "$work"' EXIT

"$tool" --ico "$work/orvane.ico"
if ! cmp "$work/orvane.ico" "$src/app/orvane.ico"; then
  echo "FAIL: app/orvane.ico is not what make_artwork draws; write it again with" >&2
  echo "      make_artwork --ico app/orvane.ico" >&2
  exit 1
fi
# Every image read back by another program's reader (ImageMagick), at its size, with alpha.
sizes=$(identify -format '%m %wx%h %A\n' "$src/app/orvane.ico" | tr '\n' ';')
expected="PNG 16x16 True;PNG 20x20 True;PNG 24x24 True;PNG 32x32 True;PNG 48x48 True;PNG 64x64 True;"
expected+="PNG 128x128 True;PNG 256x256 True;"
if [ "$sizes" != "$expected" ]; then
  echo "FAIL: the icon file holds: $sizes" >&2
  exit 1
fi
echo "app/orvane.ico: $(stat -c %s "$src/app/orvane.ico") bytes, $sizes"
