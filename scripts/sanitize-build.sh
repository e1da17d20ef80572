#!/usr/bin/env bash
# Configures and builds the instrumented core tree with clang: AddressSanitizer,
# UndefinedBehaviorSanitizer and libFuzzer coverage. The headless core tests and the fuzz
# targets share it, so the core is compiled once for both.
# Only what runs here is built: the core tests and the fuzz targets.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
targets=(qrvl_core_tests)
for source in "$here"/fuzz/*.cpp; do targets+=("$(basename "$source" .cpp)"); done
CC=clang CXX=clang++ QRVL_BUILD_TARGET="${targets[*]}" bash "$here/scripts/build.sh" "$here/build/sanitize" -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_C_FLAGS_DEBUG=-g1 -DCMAKE_CXX_FLAGS_DEBUG=-g1 \
  -DQRVL_SANITIZE=ON -DQRVL_FUZZ=ON -DQRVL_BUILD_GUI=OFF -DQRVL_WARNINGS_AS_ERRORS=OFF
