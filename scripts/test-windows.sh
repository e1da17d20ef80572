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

status=0
for program in qrvl_core_tests qrvl_cli_tests; do
  echo "== $program under Wine"
  # The tests' data folder is a path of this machine; Wine's drive Z: is its root, and the
  # working folder is on Z: so such paths resolve there.
  (cd "$here" && timeout -k 10 "${QRVL_WINE_TEST_TIMEOUT:-1200}" \
     "$wine" "$build_dir/tests/$program.exe" --gtest_brief=1 "$@") || status=1
done
exit $status
