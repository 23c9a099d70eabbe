#!/usr/bin/env bash
# Cross-builds libjpeg-turbo for 64-bit Windows from Debian's own source package (the library the
# Linux program uses), static, into PREFIX (default build/windows-deps/libjpeg-turbo). Done once;
# a later run with the library present does nothing.
#   scripts/build-jpeg-win.sh [PREFIX]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
prefix=${1:-$root/build/windows-deps/libjpeg-turbo}
# Sections of their own, so that the program's link keeps only the decoder it calls; no SIMD
# code, which would bring 200 KB (the encoder's among it) for a picture decoded once per setting.
# NO_GETENV: no JPEGMEM variable, whose sscanf would bring the C library's whole scanf (30 KB).
cflags="-Os -ffunction-sections -fdata-sections -DNO_GETENV"
options=(-DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_TURBOJPEG=OFF -DWITH_JAVA=OFF -DWITH_SIMD=OFF)
# Decoder features the program never asks for, left out of jmorecfg.h (a library built without them
# refuses such a request with JERR_NOT_COMPILED instead). The program decodes at full size
# (scale_num = scale_denom = 1) with the default integer IDCT, fancy upsampling and no colour
# quantisation, so the pixels are the same as with the full library: these cost 95 KB of code that a
# call can only reach when asked for scaled output (the 1x1 to 16x16 IDCTs), the fast or float IDCT,
# merged upsampling or a colour-mapped picture. Progressive and arithmetic-coded files, block
# smoothing and every colour space stay.
unsupported=(IDCT_SCALING_SUPPORTED QUANT_1PASS_SUPPORTED QUANT_2PASS_SUPPORTED UPSAMPLE_MERGING_SUPPORTED
  DCT_IFAST_SUPPORTED DCT_FLOAT_SUPPORTED)
stamp="$cflags ${options[*]} without ${unsupported[*]}"
if [ -f "$prefix/lib/libjpeg.a" ] && [ -f "$prefix/include/jpeglib.h" ] &&
  [ "$(cat "$prefix/build-flags" 2>/dev/null)" = "$stamp" ]; then
  exit 0
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/orvane-jpeg-win.XXXXXX")
trap 'rm -rf "$work"' EXIT

# A private apt configuration with deb-src entries made from the machine's own sources (same
# archives and suites), so that the machine's package lists are left alone.
mkdir -p "$work/apt/lists/partial" "$work/apt/archives/partial" "$work/src"
sources=$work/apt/sources.sources
: >"$sources"
for f in /etc/apt/sources.list.d/*.sources; do
  [ -f "$f" ] || continue
  grep -q 'debian' "$f" || continue
  sed 's/^Types:.*/Types: deb-src/' "$f" >>"$sources"
  echo >>"$sources"
done
if [ -f /etc/apt/sources.list ]; then
  grep -E '^deb +' /etc/apt/sources.list | sed 's/^deb /deb-src /' >"$work/apt/sources.list" || true
fi
apt_opts=(
  -o Dir::Etc::SourceList="$work/apt/sources.list"
  -o Dir::Etc::SourceParts="$work/apt/parts"
  -o Dir::State::Lists="$work/apt/lists"
  -o Dir::Cache::Archives="$work/apt/archives"
  -o APT::Sandbox::User=root
)
mkdir -p "$work/apt/parts"
cp "$sources" "$work/apt/parts/debian.sources"
touch "$work/apt/sources.list"
echo "build-jpeg-win: fetching Debian's libjpeg-turbo source package"
apt-get "${apt_opts[@]}" update -qq
(cd "$work/src" && apt-get "${apt_opts[@]}" source -qq libjpeg-turbo >/dev/null)
src=$(find "$work/src" -maxdepth 1 -mindepth 1 -type d -name 'libjpeg-turbo-*' | head -1)
[ -n "$src" ] || { echo "build-jpeg-win: no source tree unpacked" >&2; exit 1; }

for feature in "${unsupported[@]}"; do
  grep -q "^#define $feature\b" "$src/jmorecfg.h" ||
    { echo "build-jpeg-win: $feature is not defined in jmorecfg.h" >&2; exit 1; }
  sed -i "s/^#define $feature\b/#undef  $feature/" "$src/jmorecfg.h"
done

echo "build-jpeg-win: building $(basename "$src") for x86_64-w64-mingw32"
cmake -S "$src" -B "$work/build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
  "${options[@]}" \
  -DCMAKE_C_FLAGS="$cflags" >"$work/build.log" 2>&1 &&
  cmake --build "$work/build" --target jpeg-static -j "$(nproc)" >>"$work/build.log" 2>&1 ||
  { cat "$work/build.log" >&2; exit 1; }
# Only the library and its headers: the tools are not needed.
mkdir -p "$prefix/lib" "$prefix/include"
cp "$work/build/libjpeg.a" "$prefix/lib/"
cp "$src/jpeglib.h" "$src/jmorecfg.h" "$src/jerror.h" "$work/build/jconfig.h" "$prefix/include/"
echo "$stamp" >"$prefix/build-flags"
echo "build-jpeg-win: installed in $prefix"
