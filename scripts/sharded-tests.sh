#!/usr/bin/env bash
# Runs every test of one GoogleTest program in a few processes side by side, each taking its
# share of the tests (GoogleTest's own sharding), and checks that the shares add up to all the
# program lists. The sanitizer stages use it: starting one instrumented process a test cost far
# more than the tests themselves. (The debug stage still gives every test a process of its own.)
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
    >"$logs/shard-$i.log" 2>&1 &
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
if [ "$ran" -ne "$listed" ]; then
  echo "$(basename "$program"): the shares do not add up to the listed tests"
  status=1
fi
exit $status
