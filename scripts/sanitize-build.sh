#!/usr/bin/env bash
# Configures and builds the instrumented core tree with clang: AddressSanitizer,
# UndefinedBehaviorSanitizer and libFuzzer coverage. The headless core tests and the fuzz
# targets share it, so the core is compiled once for both.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
CC=clang CXX=clang++ bash "$here/scripts/build.sh" "$here/build/sanitize" -DCMAKE_BUILD_TYPE=Debug \
  -DQRVL_SANITIZE=ON -DQRVL_FUZZ=ON -DQRVL_BUILD_GUI=OFF -DQRVL_WARNINGS_AS_ERRORS=OFF
