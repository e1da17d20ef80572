#!/usr/bin/env bash
# Cross-builds the Windows programs (64-bit, MinGW-w64) into one build tree, installing what the
# cross build needs first. Idempotent. Usage: scripts/build-windows.sh [BUILD_DIR] [targets...]
# Without targets it builds the tool and the core and CLI tests; "all" builds everything.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="${1:-$here/build/windows}"
shift || true
mkdir -p "$build_dir" && build_dir="$(cd "$build_dir" && pwd)"
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(qrvl qrvl_core_tests qrvl_cli_tests)

bash "$here/scripts/install-deps.sh" windows

gui=OFF
for t in "${targets[@]}"; do
  case "$t" in qrvl|qrvl_core_tests|qrvl_cli_tests) ;; *) gui=ON ;; esac
done
# A tree that has the application keeps it: switching it off and on again only costs time.
grep -qs '^QRVL_BUILD_GUI:BOOL=ON$' "$build_dir/CMakeCache.txt" && gui=ON
# SQLite for the sound collection, cross-built once into the build tree.
bash "$here/scripts/build-windows-sqlite.sh" "$build_dir/deps"
extra=(-DQRVL_WINDOWS_PREFIX="$build_dir/deps/prefix")
if [ "$gui" = ON ]; then
  # libpng and libjpeg for the framework's image formats, cross-built once into the build tree.
  bash "$here/scripts/build-windows-image-libs.sh" "$build_dir/deps"
fi

QRVL_BUILD_TARGET="${targets[0]}" bash "$here/scripts/build.sh" "$build_dir" \
  -DCMAKE_TOOLCHAIN_FILE="$here/cmake/toolchains/mingw-w64.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DQRVL_BUILD_GUI="$gui" "${extra[@]}"
for t in "${targets[@]:1}"; do
  cmake --build "$build_dir" --target "$t"
done
