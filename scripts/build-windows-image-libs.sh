#!/usr/bin/env bash
# Cross-builds libpng and libjpeg for Windows from Debian's own source packages (Debian has no
# MinGW packages of them) and installs them, static, into DEPS_DIR/prefix. Done once: a later
# run finds the libraries there and does nothing. Usage: scripts/build-windows-image-libs.sh DEPS_DIR
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
deps_dir="$(mkdir -p "$1" && cd "$1" && pwd)"
prefix="$deps_dir/prefix"
toolchain="$here/cmake/toolchains/mingw-w64.cmake"

if [ -f "$prefix/lib/libpng16.a" ] && [ -f "$prefix/include/jpegint.h" ]; then
  exit 0
fi

# shellcheck source=scripts/windows-deps-source.sh
source "$here/scripts/windows-deps-source.sh"
cd "$deps_dir"
fetch_source libpng1.6 libpng
fetch_source libjpeg-turbo libjpeg

common=(-G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release
        -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_POSITION_INDEPENDENT_CODE=ON)

cmake -S src/libpng -B build/libpng "${common[@]}" -DPNG_SHARED=OFF -DPNG_STATIC=ON \
  -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF -DSKIP_INSTALL_PROGRAMS=ON -DZLIB_USE_STATIC_LIBS=ON
cmake --build build/libpng
cmake --install build/libpng

cmake -S src/libjpeg -B build/libjpeg "${common[@]}" -DENABLE_SHARED=OFF -DENABLE_STATIC=ON \
  -DWITH_SIMD=OFF -DWITH_TURBOJPEG=OFF
cmake --build build/libjpeg
cmake --install build/libjpeg
# The framework reads JPEG files with the library's internal declarations too, which Debian's
# libjpeg-dev installs as well.
cp src/libjpeg/jpegint.h "$prefix/include/"
# The framework includes jpeglib.h inside a namespace of its own and takes `boolean` from
# there; the Windows configuration leaves it out when windows.h (rpcndr.h) came first. Both
# declare the same type, so the library's own is always declared.
sed -i 's|^#ifndef __RPCNDR_H__ .*$|#if 1 /* declared beside rpcndr.h: the same type */|' "$prefix/include/jconfig.h"
