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
# Libraries Debian has no MinGW packages of, cross-built from Debian's sources once a machine and
# kept outside the tree, so that a fresh clone finds them. A folder's name changes with what
# goes into it: the script that builds it, the toolchain, the compiler and the versions of
# Debian's packages. Built aside and moved into place, so that two builds at once never see a
# half-built folder. Prints the folder's prefix.
# Usage: cached_windows_deps SCRIPT PACKAGE...
cached_windows_deps() {
  local script="$1" key dir building
  shift
  key="$({ cat "$here/scripts/$script" "$here/scripts/windows-deps-source.sh" \
               "$here/cmake/toolchains/mingw-w64.cmake"
           x86_64-w64-mingw32-g++-posix --version 2>/dev/null | head -n 1
           apt-cache show --no-all-versions "$@" 2>/dev/null | grep '^Version'
         } | sha256sum | cut -c1-16)"
  dir="${QRVL_WINDOWS_DEPS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/qrvl-windows-deps}/${script%.sh}-$key"
  if [ ! -d "$dir" ]; then
    building="$dir.building.$$"
    rm -rf "$building"
    bash "$here/scripts/$script" "$building" >&2 || { rm -rf "$building"; return 1; }
    mkdir -p "$(dirname "$dir")"
    mv -T "$building" "$dir" 2>/dev/null || rm -rf "$building"
  fi
  echo "$dir/prefix"
}

# SQLite for the sound collection.
prefixes="$(cached_windows_deps build-windows-sqlite.sh libsqlite3-0)"
if [ "$gui" = ON ]; then
  # libpng and libjpeg for the framework's image formats.
  prefixes="$prefixes;$(cached_windows_deps build-windows-image-libs.sh libpng16-16 libjpeg62-turbo)"
fi
extra=(-DQRVL_WINDOWS_PREFIX="$prefixes")

# Every target through the one build script: it sets what lets the compiler cache keep objects
# made with precompiled headers, which a bare cmake --build would not.
QRVL_BUILD_TARGET="${targets[*]}" bash "$here/scripts/build.sh" "$build_dir" \
  -DCMAKE_TOOLCHAIN_FILE="$here/cmake/toolchains/mingw-w64.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DQRVL_BUILD_GUI="$gui" "${extra[@]}"
