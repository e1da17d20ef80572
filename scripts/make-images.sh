#!/usr/bin/env bash
# Draws the pictures the program carries (resources/images) and the application icon in the
# desktop's sizes (resources/icons) again. Usage: scripts/make-images.sh [BUILD_DIR]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="${1:-$here/build/tools}"

export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/ccache}"
export CCACHE_BASEDIR="$here"
launcher=()
if command -v ccache >/dev/null 2>&1; then
  launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi

cmake -S "$here" -B "$build_dir" -G Ninja "${launcher[@]}" -DQRVL_BUILD_TOOLS=ON
cmake --build "$build_dir" --target qrvl_image_maker -j "$(nproc)"
"$build_dir/tools/qrvl_image_maker" "$here/resources/images" "$here/resources/icons"
