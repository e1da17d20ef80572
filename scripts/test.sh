#!/usr/bin/env bash
# Installs the dependencies, builds everything and runs every test: the core and GUI tests
# (GUI tests under a virtual X server), the core tests again under AddressSanitizer and
# UndefinedBehaviorSanitizer, and the formatting check. Exits non-zero on any failure.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
jobs="$(nproc)"

bash "$here/scripts/install-deps.sh"

echo "== build and test (debug)"
bash "$here/scripts/build.sh" "$here/build/debug" -DCMAKE_BUILD_TYPE=Debug
(cd "$here/build/debug" && xvfb-run -a -s "-screen 0 1600x1200x24" \
   ctest --output-on-failure -j "$jobs")

echo "== core tests under AddressSanitizer and UndefinedBehaviorSanitizer"
bash "$here/scripts/sanitize-build.sh"
(cd "$here/build/sanitize" && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
   ctest --output-on-failure -j "$jobs" -L core)

echo "== fuzz targets, a short run each"
bash "$here/scripts/fuzz.sh" "${QRVL_FUZZ_SECONDS:-30}"

echo "== formatting"
bash "$here/scripts/check-format.sh"

echo "All tests passed."
