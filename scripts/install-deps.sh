#!/usr/bin/env bash
# Installs everything the build, the application and the tests need on Debian 12 (the menu bar's
# GUI tests drive it with real pointer events through the X test extension, libXtst, under a
# window manager, openbox); with the
# argument "windows" also the Windows cross build's: the MinGW-w64 compilers (posix threads),
# zlib for MinGW, Wine, zip, NSIS and tclsh (which makes SQLite's amalgamation for the cross
# build). Idempotent: packages already present are left alone.
set -euo pipefail

packages=(
  build-essential cmake ninja-build ccache pkg-config
  juce-modules-source zlib1g-dev libsqlite3-dev
  libasound2-dev libfreetype-dev libfontconfig1-dev
  libx11-dev libxrandr-dev libxinerama-dev libxcursor-dev libxext-dev libxcomposite-dev libxdamage-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  clang-format clang libclang-rt-14-dev lld
  xvfb xauth x11-utils unzip python3
  openbox libxtst6
  fontconfig fonts-dejavu-core fonts-liberation2 fonts-ipafont-gothic
  zenity
  desktop-file-utils libxml2-utils shared-mime-info libglib2.0-bin man-db dpkg-dev lintian
)
if [ "${1:-}" = windows ]; then
  packages+=(g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
             libz-mingw-w64-dev wine64 zip nsis tcl)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  # Another install (a second build on the machine) may hold the package lock: wait for it.
  lock_wait=(-o DPkg::Lock::Timeout=900)
  $SUDO apt-get "${lock_wait[@]}" update -qq
  $SUDO apt-get "${lock_wait[@]}" install -y -qq --no-install-recommends "${missing[@]}"
fi

