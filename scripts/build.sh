#!/usr/bin/env bash
# Configures and builds one build tree. Usage: scripts/build.sh BUILD_DIR [extra cmake args...]
# QRVL_BUILD_TARGET, when set, builds only those targets (names separated by blanks) and what
# they need.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="$1"; shift

export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/ccache}"
# Paths relative to the clone, so that several build trees share one cache.
export CCACHE_BASEDIR="$here"
# Debug info names the build folder; without this, two clones never share a cached object.
export CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-1}"
# Precompiled headers are cached only with these: the header's own time and the macros it
# defines are checked by the compiler, which refuses a header that does not match.
export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}"
# Room for every tree the test command builds (debug, two sanitizers, Windows), so that a run
# after an unchanged one finds everything still cached.
export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-16G}"
launcher=()
if command -v ccache >/dev/null 2>&1; then
  launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi

cmake -S "$here" -B "$build_dir" -G Ninja "${launcher[@]}" "$@"
targets=()
read -r -a targets <<<"${QRVL_BUILD_TARGET:-}"
cmake --build "$build_dir" -j "$(nproc)" ${targets[@]+--target "${targets[@]}"}
