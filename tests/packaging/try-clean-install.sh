#!/usr/bin/env bash
# Installs a built Debian package on a clean Debian 12 system, the way a new user does: a
# minimal bookworm tree made with debootstrap, then apt-get install of the package, which must
# pull in every run-time dependency by itself. Then both programs must start: qrvl --help, and
# the application under a virtual display with a fresh HOME, which must quit in order and save
# its settings. Needs root, debootstrap and network access to a Debian mirror; not part of
# CTest for that reason. Usage: try-clean-install.sh PACKAGE.deb [MIRROR]
set -euo pipefail
deb="$(realpath "$1")"
mirror="${2:-http://deb.debian.org/debian}"
[ "$(id -u)" -eq 0 ] || { echo "needs root (debootstrap and chroot)" >&2; exit 1; }
command -v debootstrap >/dev/null || { echo "needs debootstrap (apt-get install debootstrap)" >&2; exit 1; }

root="$(mktemp -d "${TMPDIR:-/tmp}/qrvl-clean.XXXXXX")"
cleanup() { umount "$root/proc" 2>/dev/null || true; rm -rf "$root"; }
trap cleanup EXIT

debootstrap --variant=minbase bookworm "$root" "$mirror" >"$root.debootstrap.log" 2>&1 \
  || { cat "$root.debootstrap.log"; exit 1; }
rm -f "$root.debootstrap.log"
cp "$deb" "$root/tmp/"
mount --bind /proc "$root/proc"
chroot "$root" bash -euo pipefail -c '
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q
  apt-get install -y -q "/tmp/$1"
  qrvl --help >/dev/null
  # Only for starting the application here; not dependencies of the package.
  apt-get install -y -q xvfb xauth procps
  home=$(mktemp -d)
  HOME=$home xvfb-run -a quarvel-sound-librarian --virtual-device >/dev/null 2>&1 &
  display_pid=$!
  sleep 8
  kill -0 $display_pid
  pkill -INT -f "^quarvel-sound-librarian --virtual-device"
  wait $display_pid || true
  test -f "$home/.config/VALTOR quarvel Sound Librarian/PreferencesData.xml"
' try-clean-install "$(basename "$deb")"
echo "clean install of $(basename "$deb") passed: both programs start"
