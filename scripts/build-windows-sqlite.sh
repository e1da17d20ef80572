#!/usr/bin/env bash
# Cross-builds SQLite for Windows from Debian's own source package (Debian has no MinGW package
# of it) and installs it, static, into DEPS_DIR/prefix: the amalgamation is made with the build
# machine's tools, then compiled with MinGW-w64 with the features the sound collection uses
# (full-text search 5). Done once: a later run finds the library there and does nothing.
# Usage: scripts/build-windows-sqlite.sh DEPS_DIR
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
deps_dir="$(mkdir -p "$1" && cd "$1" && pwd)"
prefix="$deps_dir/prefix"

if [ -f "$prefix/lib/libsqlite3.a" ] && [ -f "$prefix/include/sqlite3.h" ]; then
  exit 0
fi

# shellcheck source=scripts/windows-deps-source.sh
source "$here/scripts/windows-deps-source.sh"
cd "$deps_dir"
fetch_source sqlite3 sqlite3

rm -rf build/sqlite3 && mkdir -p build/sqlite3
(cd build/sqlite3 && ../../src/sqlite3/configure --disable-tcl --disable-readline >/dev/null &&
 make sqlite3.c >/dev/null)

mkdir -p "$prefix/lib" "$prefix/include"
x86_64-w64-mingw32-gcc-posix -O2 -c build/sqlite3/sqlite3.c -o build/sqlite3/sqlite3.o \
  -DSQLITE_ENABLE_FTS5 -DSQLITE_THREADSAFE=1 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_DQS=0
x86_64-w64-mingw32-ar rcs "$prefix/lib/libsqlite3.a" build/sqlite3/sqlite3.o
cp build/sqlite3/sqlite3.h src/sqlite3/src/sqlite3ext.h "$prefix/include/" 2>/dev/null ||
  cp build/sqlite3/sqlite3.h "$prefix/include/"
