#!/usr/bin/env bash
# Builds libjpeg-turbo from Debian's own source package (the library the program uses) with clang,
# instrumented for libFuzzer and built with AddressSanitizer and UndefinedBehaviorSanitizer, static,
# into PREFIX (default build/fuzz-deps/libjpeg-turbo). The JPEG fuzz target links it, so that the
# fuzzer sees its way through the decoder and the sanitizers check it as well. Done once; a later run
# with the library present does nothing.
#   scripts/build-jpeg-fuzz.sh [PREFIX]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
prefix=${1:-$root/build/fuzz-deps/libjpeg-turbo}
if [ -f "$prefix/lib/libjpeg.a" ] && [ -f "$prefix/include/jpeglib.h" ]; then
  exit 0
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/orvane-jpeg-fuzz.XXXXXX")
trap 'rm -rf "$work"' EXIT

# A private apt configuration with deb-src entries made from the machine's own sources (same
# archives and suites), so that the machine's package lists are left alone.
mkdir -p "$work/apt/lists/partial" "$work/apt/archives/partial" "$work/apt/parts" "$work/src"
for f in /etc/apt/sources.list.d/*.sources; do
  [ -f "$f" ] || continue
  grep -q 'debian' "$f" || continue
  sed 's/^Types:.*/Types: deb-src/' "$f" >>"$work/apt/parts/debian.sources"
  echo >>"$work/apt/parts/debian.sources"
done
touch "$work/apt/sources.list"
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
echo "build-jpeg-fuzz: fetching Debian's libjpeg-turbo source package"
apt-get "${apt_opts[@]}" update -qq
(cd "$work/src" && apt-get "${apt_opts[@]}" source -qq libjpeg-turbo >/dev/null)
src=$(find "$work/src" -maxdepth 1 -mindepth 1 -type d -name 'libjpeg-turbo-*' | head -1)
[ -n "$src" ] || { echo "build-jpeg-fuzz: no source tree unpacked" >&2; exit 1; }

echo "build-jpeg-fuzz: building $(basename "$src") with clang, instrumented"
flags="-g -O1 -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
# No SIMD: the assembly is not instrumented, and the C paths it replaces are what the fuzzer should see.
cmake -S "$src" -B "$work/build" -G Ninja -DCMAKE_C_COMPILER=clang \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_C_FLAGS_RELEASE="$flags" \
  -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_TURBOJPEG=OFF -DWITH_JAVA=OFF -DWITH_SIMD=OFF \
  >"$work/build.log" 2>&1 &&
  cmake --build "$work/build" --target jpeg-static -j "$(nproc)" >>"$work/build.log" 2>&1 ||
  { cat "$work/build.log" >&2; exit 1; }
mkdir -p "$prefix/lib" "$prefix/include"
cp "$work/build/libjpeg.a" "$prefix/lib/"
cp "$src/jpeglib.h" "$src/jmorecfg.h" "$src/jerror.h" "$work/build/jconfig.h" "$prefix/include/"
echo "build-jpeg-fuzz: installed in $prefix"
