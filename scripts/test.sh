#!/usr/bin/env bash
# Builds everything twice — optimised, and with AddressSanitizer + UndefinedBehaviorSanitizer —
# and runs every test in both builds: unit, form and end-to-end tests (the last on a virtual
# X display of their own). Then cross-builds the Windows program and runs its tests under Wine, and
# builds the Debian package and tests it: lintian, the desktop entry and AppStream metadata, and the
# installed program as an ordinary user on a virtual desktop. Exits non-zero when anything fails.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

jobs=$(nproc)
status=0
for preset in default sanitize; do
  echo "=== build: $preset"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  echo "=== test: $preset"
  # Sanitizer reports make a test fail; leaks inside the X and font libraries are theirs, not ours.
  ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --preset "$preset" -j "$jobs" --output-on-failure || status=1
done

echo "=== build: windows"
bash scripts/build-jpeg-win.sh
cmake --preset windows >/dev/null
cmake --build --preset windows -j "$jobs"
echo "=== test: windows (under Wine)"
# Boot the build's Wine prefix once, before ctest asks the test programs for their tests.
(source tests/wine/wine-env.sh && wine_prefix_ready "$PWD/build/windows/wine/prefix")
ctest --preset windows -j "$jobs" --output-on-failure || status=1

echo "=== package"
if bash scripts/package.sh; then
  bash tests/package/package_test.sh build/package/orvane_*_"$(dpkg --print-architecture)".deb \
    build/default/tests/artifacts || status=1
else
  status=1
fi
exit $status
