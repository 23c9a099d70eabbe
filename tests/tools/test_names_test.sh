#!/usr/bin/env bash
# Lists the tests of a build tree and fails on a name that carries a printed parameter (gtest's
# "GetParam() = ..." or "N-byte object <..>") or is too long to read on one line.
#   test_names_test.sh CTEST BUILD_DIR
set -uo pipefail
ctest=$1 build=$2
names=$("$ctest" --test-dir "$build" -N | sed -n 's/^ *Test *#[0-9]*: //p')
[ -n "$names" ] || { echo "FAIL: no tests listed in $build"; exit 1; }
bad=$(printf '%s\n' "$names" | grep -E 'GetParam|byte object|^.{121,}')
if [ -n "$bad" ]; then
  echo "FAIL: unreadable test names:"
  printf '%s\n' "$bad"
  exit 1
fi
echo "PASS: $(printf '%s\n' "$names" | wc -l) readable test names"
