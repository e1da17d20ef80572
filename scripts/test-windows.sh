#!/usr/bin/env bash
# Cross-builds the Windows tool and the core and CLI tests (scripts/build-windows.sh) and runs
# the tests under Wine, headless. Extra arguments go to both test programs (--gtest_filter=...).
# Usage: scripts/test-windows.sh [gtest arguments...]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="${QRVL_WINDOWS_BUILD_DIR:-$here/build/windows}"

bash "$here/scripts/build-windows.sh" "$build_dir" qrvl qrvl_core_tests qrvl_cli_tests

# Wine runs in a fresh Windows installation of its own in the build tree, with no display, so
# nothing can open a visible window.
unset DISPLAY WAYLAND_DISPLAY
source "$here/scripts/wine-prefix.sh"
qrvl_fresh_wine_prefix "$build_dir/wine-headless"
qrvl_headless_wine

# The two programs run side by side: each mostly waits for Wine to start processes and load
# libraries, one core each.
pids=()
for program in qrvl_core_tests qrvl_cli_tests; do
  # The tests' data folder is a path of this machine; Wine's drive Z: is its root, and the
  # working folder is on Z: so such paths resolve there.
  (cd "$here" && timeout -k 10 "${QRVL_WINE_TEST_TIMEOUT:-1200}" \
     "$wine" "$build_dir/tests/$program.exe" --gtest_brief=1 "$@") >"$build_dir/$program-wine.log" 2>&1 &
  pids+=($!)
done
status=0
index=0
for program in qrvl_core_tests qrvl_cli_tests; do
  program_status=0
  wait "${pids[$index]}" || program_status=$?
  index=$((index + 1))
  echo "== $program under Wine (exit status $program_status)"
  cat "$build_dir/$program-wine.log"
  [ "$program_status" -eq 0 ] || status=1
done
exit $status
