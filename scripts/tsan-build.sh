#!/usr/bin/env bash
# Configures and builds the core tests with clang and ThreadSanitizer, in build/tsan. Only the
# headless core tests: the application, its GUI tests and the command-line tool are left out.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
CC=clang CXX=clang++ QRVL_BUILD_TARGET=qrvl_core_tests bash "$here/scripts/build.sh" "$here/build/tsan" \
  -DCMAKE_BUILD_TYPE=Debug -DCMAKE_C_FLAGS_DEBUG=-g1 -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DQRVL_TSAN=ON -DQRVL_BUILD_GUI=OFF -DQRVL_WARNINGS_AS_ERRORS=OFF
