#!/usr/bin/env bash
# Installs the dependencies, builds everything and runs every test: the core and GUI tests
# (GUI tests under a virtual X server), the core tests again under AddressSanitizer and
# UndefinedBehaviorSanitizer and under ThreadSanitizer, short fuzz runs, the Windows build (its
# core and CLI tests under Wine, its application started under Wine on a virtual X server, its
# zip and installer, installed and uninstalled under Wine) and the formatting check. Exits
# non-zero on any failure. Each stage says how long it took.
# Usage: scripts/test.sh [STAGE...]  runs only the named stages (debug sanitize tsan fuzz
# windows format) after the dependencies; without names, all of them.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
jobs="$(nproc)"
wanted=("$@")
stage_title=""
stage_start=$SECONDS
stage_table=()
# Ends the running stage, saying how long it took, and begins the next (none when empty).
stage() {
  if [ -n "$stage_title" ]; then
    echo "== $stage_title: $((SECONDS - stage_start)) s"
    stage_table+=("$(printf '%6d s  %s' $((SECONDS - stage_start)) "$stage_title")")
  fi
  stage_title="$1"
  stage_start=$SECONDS
  [ -z "$stage_title" ] || echo "== $stage_title"
}
# The table of the stages and their times, printed at the end whether the run passed or not.
print_stage_table() {
  local status=$?
  [ -z "$stage_title" ] || stage_table+=("$(printf '%6d s  %s (unfinished)' $((SECONDS - stage_start)) "$stage_title")")
  echo
  echo "== stages"
  local row
  for row in "${stage_table[@]}"; do echo "$row"; done
  printf '%6d s  %s\n' "$SECONDS" "in all"
  return $status
}
fuzz_beside=""
# Stops fuzzers still running beside the Windows stages when the run ends early.
stop_background() {
  [ -z "$fuzz_beside" ] || kill -- "-$fuzz_beside" 2>/dev/null || true
}
trap 'status=$?; stop_background; print_stage_table; exit $status' EXIT
# True when the stage of this short name is to run.
runs() {
  [ ${#wanted[@]} -eq 0 ] && return 0
  local name
  for name in "${wanted[@]}"; do [ "$name" = "$1" ] && return 0; done
  return 1
}

stage "dependencies"
bash "$here/scripts/install-deps.sh" windows

if runs debug; then
  stage "debug: build (gcc)"
  # Line tables only: enough for every backtrace and sanitizer report, and far less to write.
  bash "$here/scripts/build.sh" "$here/build/debug" -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_C_FLAGS_DEBUG=-g1 -DCMAKE_CXX_FLAGS_DEBUG=-g1
  stage "debug: core, CLI and packaging tests, beside the GUI tests on displays of their own"
  # The GUI tests mostly wait; the others mostly compute: side by side they share the cores.
  # Before anything runs side by side, one listing writes every test program's list of tests.
  (cd "$here/build/debug" && ctest -N >/dev/null)
  bash "$here/scripts/gui-tests.sh" "$here/build/debug" >"$here/build/debug/gui-tests.log" 2>&1 &
  gui_tests=$!
  headless_status=0
  # The CLI and packaging tests a process each; the core tests in a few processes sharing them
  # out (starting a process a test cost more than most of those tests).
  (cd "$here/build/debug" && ctest --output-on-failure -j "$jobs" -LE '^(ui|core)$') || headless_status=$?
  bash "$here/scripts/sharded-tests.sh" "$here/build/debug/tests/qrvl_core_tests" "$jobs" || headless_status=$?
  gui_status=0
  wait "$gui_tests" || gui_status=$?
  cat "$here/build/debug/gui-tests.log"
  if [ "$headless_status" -ne 0 ] || [ "$gui_status" -ne 0 ]; then
    echo "debug tests failed (headless: $headless_status, GUI: $gui_status)"
    exit 1
  fi
fi

if runs sanitize; then
  stage "AddressSanitizer and UndefinedBehaviorSanitizer: build (clang)"
  bash "$here/scripts/sanitize-build.sh"
  stage "AddressSanitizer and UndefinedBehaviorSanitizer: core tests"
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    bash "$here/scripts/sharded-tests.sh" "$here/build/sanitize/tests/qrvl_core_tests"
fi

if runs tsan; then
  stage "ThreadSanitizer: build (clang)"
  bash "$here/scripts/tsan-build.sh"
  stage "ThreadSanitizer: core tests"
  TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" \
    bash "$here/scripts/sharded-tests.sh" "$here/build/tsan/tests/qrvl_core_tests"
fi

if runs fuzz; then
  if runs windows; then
    # The Windows stages mostly wait for Wine and leave a core idle: the fuzz targets run there,
    # one at a time, each with a core to itself for its whole time, and report at the end.
    stage "fuzz targets: build, then a short run each beside the Windows stages"
    bash "$here/scripts/sanitize-build.sh"
    fuzz_log="$here/build/sanitize/fuzz-beside-windows.log"
    # A session of its own, so that a run ending early stops every fuzzer with it.
    QRVL_FUZZ_JOBS=1 setsid bash -c 'start=$SECONDS; status=0; bash "$0" "$1" || status=$?
      echo "fuzz targets ran for $((SECONDS - start)) s"; exit $status' \
      "$here/scripts/fuzz.sh" "${QRVL_FUZZ_SECONDS:-30}" >"$fuzz_log" 2>&1 &
    fuzz_beside=$!
  else
    stage "fuzz targets, a short run each"
    bash "$here/scripts/fuzz.sh" "${QRVL_FUZZ_SECONDS:-30}"
  fi
fi

if runs windows; then
  stage "Windows cross build (tool, application, core and CLI tests)"
  bash "$here/scripts/build-windows.sh" "$here/build/windows" \
    qrvl qrvl_core_tests qrvl_cli_tests quarvel_sound_librarian
  stage "Windows core and CLI tests under Wine"
  bash "$here/scripts/test-windows.sh"
  stage "Windows application under Wine on a virtual X server"
  bash "$here/scripts/check-windows-app.sh" "$here/build/windows"
  stage "Windows zip and installer (installed and uninstalled under Wine)"
  bash "$here/scripts/package-windows.sh" "$here/build/windows"
  QRVL_WINDOWS_BUILD_DIR="$here/build/windows" bash "$here/scripts/test-windows-installer.sh"
fi

if [ -n "$fuzz_beside" ]; then
  stage "fuzz targets beside the Windows stages: the rest of their time"
  fuzz_status=0
  wait "$fuzz_beside" || fuzz_status=$?
  fuzz_beside=""
  cat "$fuzz_log"
  [ "$fuzz_status" -eq 0 ] || { echo "fuzz targets failed"; exit 1; }
fi

if runs format; then
  stage "formatting"
  bash "$here/scripts/check-format.sh"
fi

stage ""
echo "All tests passed in $SECONDS s."
