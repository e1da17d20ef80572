#!/usr/bin/env bash
# The long run of the flaky-link soak: many exchanges of every kind against the virtual quarvel
# behind a link with random faults, on simulated time. Usage: scripts/soak.sh [BUILD_DIR]
# QRVL_SOAK_EXCHANGES (10000), QRVL_SOAK_SEEDS (100) and QRVL_SOAK_RATE (0.02, the chance of a
# fault per message) change it; QRVL_SOAK_RECEIVES (500) and QRVL_SOAK_RECEIVE_RATE (0.01) the
# receive-all runs that measure what retries buy.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="${1:-$here/build}"
export QRVL_SOAK_EXCHANGES="${QRVL_SOAK_EXCHANGES:-10000}"
export QRVL_SOAK_SEEDS="${QRVL_SOAK_SEEDS:-100}"
export QRVL_SOAK_RATE="${QRVL_SOAK_RATE:-0.02}"
export QRVL_SOAK_RECEIVES="${QRVL_SOAK_RECEIVES:-500}"
export QRVL_SOAK_RECEIVE_RATE="${QRVL_SOAK_RECEIVE_RATE:-0.01}"
nice -n 10 cmake --build "$build_dir" --target qrvl_core_tests
"$build_dir/tests/qrvl_core_tests" --gtest_filter='FlakyLinkSoak.*'
