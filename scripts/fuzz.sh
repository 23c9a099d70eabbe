#!/usr/bin/env bash
# Fuzzes one target for real with libFuzzer (clang, AddressSanitizer + UndefinedBehaviorSanitizer):
#
#   scripts/fuzz.sh TARGET SECONDS [extra libFuzzer options]
#
# TARGET is one of: ini_file bmp_reader jpeg_reader region scheduler. The run starts from the target's
# seed corpus in tests/fuzz/corpus/TARGET and keeps what it finds in build/fuzz/corpus/TARGET (the seeds
# in the repository are left alone). Crashing, leaking, slow or memory-hungry inputs land in
# build/fuzz/findings/TARGET/; once the cause is fixed, copy such an input into the seed corpus so the
# test suite replays it from then on. Exits non-zero when the run found something.
set -euo pipefail
cd "$(dirname "$0")/.."

# The whole script is one function, read before anything runs: an edit of this file during a long run
# cannot change what the run does next.
main() {
  if [ $# -lt 2 ]; then
    echo "usage: scripts/fuzz.sh TARGET SECONDS [libFuzzer options]" >&2
    exit 2
  fi
  target=$1
  seconds=$2
  shift 2
  seeds=tests/fuzz/corpus/$target
  if [ ! -d "$seeds" ]; then
    echo "fuzz.sh: no target '$target' (no $seeds)" >&2
    exit 2
  fi

  bash scripts/install-deps.sh >/dev/null
  # libjpeg-turbo built from Debian's source with the same instrumentation, so that the JPEG target's
  # fuzzing finds its way through the decoder, not only through our side of it.
  bash scripts/build-jpeg-fuzz.sh
  cmake --preset fuzz >/dev/null
  cmake --build --preset fuzz -j "$(nproc)" --target "fuzz_$target"

  work=build/fuzz/corpus/$target
  findings=build/fuzz/findings/$target
  mkdir -p "$work" "$findings"
  dict=()
  [ -f "tests/fuzz/$target.dict" ] && dict=(-dict="tests/fuzz/$target.dict")

  # Targets that read from a path write each input to a scratch file under $TMPDIR: a folder of this
  # run's own, in memory where possible (on a disk the settings file's flushes would be the bulk of every
  # run), removed at the end even when inputs crashed the target.
  base=/tmp
  [ -d /dev/shm ] && [ -w /dev/shm ] && base=/dev/shm
  scratch=$(mktemp -d "$base/orvane-fuzz.XXXXXX")
  trap 'rm -rf "$scratch"' EXIT
  export TMPDIR=$scratch

  # A single input may take at most 10 s and 2 GB: far more than any real settings file or picture costs,
  # so an input that comes near is a finding in itself. Leaks count as findings too.
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:allocator_may_return_null=1 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    "build/fuzz/bin/fuzz_$target" "$work" "$seeds" \
      -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
      -artifact_prefix="$findings/" -print_final_stats=1 "${dict[@]}" "$@"
}
main "$@"; exit $?
