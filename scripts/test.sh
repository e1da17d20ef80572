#!/usr/bin/env bash
# Installs the dependencies, builds everything and runs every test: the core and GUI tests
# (GUI tests under a virtual X server), the core tests again under AddressSanitizer and
# UndefinedBehaviorSanitizer and under ThreadSanitizer, short fuzz runs and the formatting
# check. Exits non-zero on any failure. Each stage says how long it took.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
jobs="$(nproc)"
stage_title=""
stage_start=$SECONDS
# Ends the running stage, saying how long it took, and begins the next (none when empty).
stage() {
  [ -z "$stage_title" ] || echo "== $stage_title: $((SECONDS - stage_start)) s"
  stage_title="$1"
  stage_start=$SECONDS
  [ -z "$stage_title" ] || echo "== $stage_title"
}

stage "dependencies"
bash "$here/scripts/install-deps.sh"

stage "build and test (debug)"
bash "$here/scripts/build.sh" "$here/build/debug" -DCMAKE_BUILD_TYPE=Debug
(cd "$here/build/debug" && xvfb-run -a -s "-screen 0 1600x1200x24" \
   ctest --output-on-failure -j "$jobs")

stage "core tests under AddressSanitizer and UndefinedBehaviorSanitizer"
bash "$here/scripts/sanitize-build.sh"
(cd "$here/build/sanitize" && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
   ctest --output-on-failure -j "$jobs" -L core)

stage "core tests under ThreadSanitizer"
bash "$here/scripts/tsan-build.sh"
(cd "$here/build/tsan" && TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" \
   ctest --output-on-failure -j "$jobs" -L core)

stage "fuzz targets, a short run each"
bash "$here/scripts/fuzz.sh" "${QRVL_FUZZ_SECONDS:-30}"

stage "formatting"
bash "$here/scripts/check-format.sh"

stage ""
echo "All tests passed in $SECONDS s."
