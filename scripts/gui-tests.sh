#!/usr/bin/env bash
# Runs the GUI tests of a build tree on several virtual X servers at once, each server taking
# every Nth test. On one display the tests must take turns (they share its windows and its
# clipboard), and most of their time goes into waiting for windows and events, so further
# displays put the idle time to use. Every test still runs, once, in a process of its own.
# Usage: scripts/gui-tests.sh BUILD_DIR [DISPLAYS]   (default QRVL_GUI_TEST_DISPLAYS or 3)
set -euo pipefail
build_dir="$(cd "$1" && pwd)"
displays="${2:-${QRVL_GUI_TEST_DISPLAYS:-3}}"
logs="$build_dir/gui-test-logs"
rm -rf "$logs" && mkdir -p "$logs"

# The test programs list their tests when a test run starts and write the list beside them;
# runs starting together would read each other's half-written lists and run fewer tests. One
# listing first writes them all, and gives the number every run must add up to.
expected="$(cd "$build_dir" && ctest -N -L ui | sed -n 's/^Total Tests: //p')"

pids=()
for i in $(seq 1 "$displays"); do
  # Each server searches for a free number in a range of its own, so that two starting at the
  # same moment cannot take the same one. A server that resets whenever its last client leaves
  # (between two tests) forgets every atom and compiles its keymap again; a test connecting
  # during that reset met an atom of 0 ("BadAtom") now and then.
  (cd "$build_dir" &&
   xvfb-run -a -n $((100 + 20 * i)) -s "-screen 0 1600x1200x24 -noreset" \
     ctest --output-on-failure -L ui -I "$i,,$displays" >"$logs/display-$i.log" 2>&1) &
  pids+=($!)
done

status=0
ran=0
for i in $(seq 1 "$displays"); do
  if wait "${pids[$((i - 1))]}"; then
    grep -E "tests passed|Total Test time" "$logs/display-$i.log" | sed "s/^/display $i: /"
  else
    status=1
    echo "== GUI tests on display $i failed:"
    cat "$logs/display-$i.log"
  fi
  # Tests disabled on purpose (pictures for a person to look at) count as listed, not as run.
  count="$(sed -n 's/.*tests failed out of \([0-9]*\).*/\1/p' "$logs/display-$i.log")"
  disabled="$(grep -c 'Not Run (Disabled)' "$logs/display-$i.log" || true)"
  ran=$((ran + ${count:-0} + disabled))
done
if [ "$ran" -ne "$expected" ]; then
  echo "GUI tests: $ran run, but $expected listed"
  status=1
fi
echo "GUI tests: $ran of $expected run (or disabled on purpose) on $displays displays"
exit $status
