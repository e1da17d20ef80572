#!/usr/bin/env bash
# Installs a built Debian package with apt-get the way a user does, then removes it, on a
# throw-away copy-on-write layer over the running system: a private mount namespace with an
# overlay of / that is dropped afterwards, so this machine's own package state never changes.
# Needs root, unshare and overlayfs; not part of CTest for that reason.
# Usage: try-apt-install.sh PACKAGE.deb
set -euo pipefail

deb="$(realpath "$1")"
[ "$(id -u)" -eq 0 ] || { echo "needs root (mount namespaces and overlayfs)" >&2; exit 1; }
grep -qw overlay /proc/filesystems || { echo "overlayfs is not available" >&2; exit 1; }

layer="$(mktemp -d "${TMPDIR:-/tmp}/qrvl-apt.XXXXXX")"
trap 'rm -rf "$layer"' EXIT
mkdir -p "$layer/upper" "$layer/work" "$layer/root"
cp "$deb" "$layer/"

unshare --mount --propagation private bash -euo pipefail -c '
  layer="$1"; name="$2"
  mount -t overlay overlay -o "lowerdir=/,upperdir=$layer/upper,workdir=$layer/work" "$layer/root"
  mount --bind /proc "$layer/root/proc"
  mount --rbind /dev "$layer/root/dev"
  mkdir -p "$layer/root/tmp/qrvl-apt"
  cp "$layer/$name" "$layer/root/tmp/qrvl-apt/"
  chroot "$layer/root" bash -euo pipefail -c "
    export DEBIAN_FRONTEND=noninteractive
    cd /
    apt-get install -y /tmp/qrvl-apt/$name
    dpkg -s quarvel-sound-librarian | grep -q \"^Status: install ok installed\"
    qrvl --help >/dev/null
    # The application starts under a virtual display with a fresh HOME and keeps running.
    home=\$(mktemp -d)
    HOME=\$home xvfb-run -a quarvel-sound-librarian --virtual-device >/dev/null 2>&1 &
    display_pid=\$!
    sleep 8
    kill -0 \$display_pid
    pkill -INT -f \"^quarvel-sound-librarian --virtual-device\"
    wait \$display_pid || true
    # It quit in order: the settings were saved.
    test -f \$home/.config/\"VALTOR quarvel Sound Librarian\"/PreferencesData.xml
    # The triggers of shared-mime-info and desktop-file-utils ran.
    test -f /usr/share/mime/application/x-quarvel-library.xml
    grep -q \"^application/x-quarvel-library=quarvel-sound-librarian.desktop\" \
      /usr/share/applications/mimeinfo.cache
    man -w qrvl quarvel-sound-librarian >/dev/null
    apt-get remove -y quarvel-sound-librarian
    ! dpkg -s quarvel-sound-librarian >/dev/null 2>&1
  "
' try-apt-install "$layer" "$(basename "$deb")"

echo "apt-get install and remove of $(basename "$deb") passed (on a discarded layer)"
