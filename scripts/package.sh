#!/usr/bin/env bash
# Builds the Debian package build/package/orvane_VERSION_amd64.deb with the standard Debian tools
# (dpkg-buildpackage, debhelper with CMake), checks it with lintian, and puts the Windows program's
# zip beside it as orvane-VERSION-windows.zip. Prints the sizes and what lintian said.
#   scripts/package.sh      (scripts/install-deps.sh installs what it needs)
#
# The version is the one in CMakeLists.txt: debian/changelog is written from it. The source is laid
# out afresh in build/package/orvane-VERSION/ with packaging/debian/ as its debian/ folder; the CMake
# build in build/package/cmake/ is kept, so a second run compiles only what changed.
set -euo pipefail
cd "$(dirname "$0")/.."

version=$(sed -n 's/^project(orvane VERSION \([0-9.]*\) .*/\1/p' CMakeLists.txt)
released=$(sed -n 's/^set(ORVANE_RELEASE_DATE \([0-9-]*\))/\1/p' CMakeLists.txt)
[ -n "$version" ] && [ -n "$released" ] || { echo "package: no version in CMakeLists.txt" >&2; exit 1; }
arch=$(dpkg --print-architecture)
out=build/package
src=$out/orvane-$version
deb=$out/orvane_${version}_$arch.deb

mkdir -p "$out"
rm -rf "$src" "$out"/orvane_*
mkdir -p "$src"
# Modification times are kept, so the kept CMake build sees which files changed.
tar -c --exclude=./build --exclude=./.git --exclude=./packaging . | tar -x -C "$src"
cp -r packaging/debian "$src/debian"
maintainer=$(sed -n 's/^Maintainer: //p' packaging/debian/control)
cat >"$src/debian/changelog" <<CHANGELOG
orvane ($version) unstable; urgency=medium

  * Release $version.

 -- $maintainer  $(LC_ALL=C date -u -R -d "$released 12:00")
CHANGELOG

echo "=== package: building $deb"
(cd "$src" && ORVANE_PACKAGE_BUILD="$PWD/../cmake" dpkg-buildpackage -b -us -uc -nc -J"$(nproc)") >"$out/build.log" 2>&1 ||
  { tail -40 "$out/build.log" >&2; echo "package: the build failed (log: $out/build.log)" >&2; exit 1; }
rm -rf "$src"

echo "=== package: lintian"
lintian --fail-on error,warning --info "$deb" | tee "$out/lintian.txt" || {
  echo "package: lintian found errors or warnings" >&2
  exit 1
}
[ -s "$out/lintian.txt" ] || echo "lintian: nothing to report"

echo "=== package: the Windows program"
bash scripts/build-windows.sh
cp build/windows/orvane-windows.zip "$out/orvane-$version-windows.zip"

installed=$(dpkg-deb -f "$deb" Installed-Size)
echo "package:  $deb ($(stat -c %s "$deb") bytes; $installed KiB installed)"
echo "          depends: $(dpkg-deb -f "$deb" Depends)"
echo "windows:  $out/orvane-$version-windows.zip ($(stat -c %s "$out/orvane-$version-windows.zip") bytes)"
