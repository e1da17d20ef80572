#!/usr/bin/env bash
# Runs every test of one GoogleTest program in a few processes side by side, each taking its
# share of the tests (GoogleTest's own sharding), and checks that the shares add up to all the
# program lists. The sanitizer stages use it: starting one instrumented process a test cost far
# more than the tests themselves. A test that skipped in a shared process (one that needs state
# no earlier test created) runs again alone, in a process of its own.
# Usage: scripts/sharded-tests.sh PROGRAM [SHARDS]   (default QRVL_TEST_SHARDS or 4)
set -euo pipefail
program="$1"
shards="${2:-${QRVL_TEST_SHARDS:-4}}"
logs="$(dirname "$program")/shard-logs"
rm -rf "$logs" && mkdir -p "$logs"

# Listed tests, without those disabled on purpose (which no run runs).
listed="$("$program" --gtest_list_tests | awk '/^[^ ]/ {suite = $1} /^  / {print suite $1}' |
          grep -vc 'DISABLED_' || true)"

pids=()
for i in $(seq 0 $((shards - 1))); do
  GTEST_TOTAL_SHARDS="$shards" GTEST_SHARD_INDEX="$i" "$program" --gtest_brief=1 \
    --gtest_output="xml:$logs/shard-$i.xml" >"$logs/shard-$i.log" 2>&1 &
  pids+=($!)
done

status=0
ran=0
for i in $(seq 0 $((shards - 1))); do
  if ! wait "${pids[$i]}"; then
    status=1
    echo "== shard $i of $(basename "$program") failed:"
    cat "$logs/shard-$i.log"
  fi
  passed="$(sed -n 's/^\[  PASSED  \] \([0-9]*\) tests\{0,1\}\..*/\1/p' "$logs/shard-$i.log")"
  skipped="$(sed -n 's/^\[  SKIPPED \] \([0-9]*\) tests\{0,1\}\..*/\1/p' "$logs/shard-$i.log" | head -n 1)"
  failed="$(sed -n 's/^\[  FAILED  \] \([0-9]*\) tests\{0,1\}, listed below.*/\1/p' "$logs/shard-$i.log")"
  ran=$((ran + ${passed:-0} + ${skipped:-0} + ${failed:-0}))
done
echo "$(basename "$program"): $ran of $listed tests run in $shards processes"

# Each shard's report names its skipped tests: <testcase name="T" ... result="skipped" ... classname="S">.
mapfile -t skipped_tests < <(cat "$logs"/shard-*.xml 2>/dev/null | grep 'result="skipped"' |
  sed -n 's/.*<testcase name="\([^"]*\)".* classname="\([^"]*\)".*/\2.\1/p' | sort -u)
again_passed=0
again_skipped=0
for name in "${skipped_tests[@]}"; do
  alone_log="$logs/alone-${name//\//_}.log"
  if ! "$program" --gtest_brief=1 --gtest_filter="$name" >"$alone_log" 2>&1; then
    status=1
    echo "== $name, run alone, failed:"
    cat "$alone_log"
  elif grep -q '^\[  SKIPPED \] 1 test' "$alone_log"; then
    again_skipped=$((again_skipped + 1))
  else
    again_passed=$((again_passed + 1))
  fi
done
if [ ${#skipped_tests[@]} -gt 0 ]; then
  echo "$(basename "$program"): ${#skipped_tests[@]} skipped tests run again alone:" \
    "$again_passed passed, $again_skipped skipped there too"
fi
if [ "$ran" -ne "$listed" ]; then
  echo "$(basename "$program"): the shares do not add up to the listed tests"
  status=1
fi
exit $status
