#!/usr/bin/env bash
# Installs a built tree into a temporary folder and checks the result with the desktop's own
# tools, then builds the Debian package and checks it with dpkg-deb and lintian.
# Usage: check-package.sh BUILD_DIR [CMAKE [CPACK]]
set -euo pipefail

build_dir="$(cd "$1" && pwd)"
source_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
cmake_command="${2:-cmake}"
cpack_command="${3:-cpack}"
package=quarvel-sound-librarian

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

# Every tool is required: a missing one fails the check instead of skipping part of it.
missing=()
need() { command -v "$1" >/dev/null 2>&1 || missing+=("$1 (Debian package $2)"); }
need desktop-file-validate desktop-file-utils
need update-desktop-database desktop-file-utils
need xmllint libxml2-utils
need update-mime-database shared-mime-info
need gio libglib2.0-bin
need dpkg-deb dpkg
need dpkg-shlibdeps dpkg-dev
need lintian lintian
need gzip gzip
need man man-db
if [ ${#missing[@]} -gt 0 ]; then
  printf 'missing tool: %s\n' "${missing[@]}" >&2
  fail "install the missing tools with: bash scripts/install-deps.sh"
fi

work="$(mktemp -d "${TMPDIR:-/tmp}/qrvl-package.XXXXXX")"
trap 'rm -rf "$work"' EXIT
root="$work/root"
share="$root/usr/share"

echo "== cmake --install into $root (prefix /usr)"
DESTDIR="$root" "$cmake_command" --install "$build_dir" --prefix /usr >"$work/install.log" \
  || { cat "$work/install.log"; fail "cmake --install"; }

expected=(
  usr/bin/$package
  usr/bin/qrvl
  usr/share/applications/$package.desktop
  usr/share/mime/packages/$package.xml
  usr/share/man/man1/$package.1.gz
  usr/share/man/man1/qrvl.1.gz
  usr/share/doc/$package/copyright
  usr/share/doc/$package/changelog.Debian.gz
)
for size in 16x16 32x32 48x48 64x64 128x128 256x256 512x512; do
  expected+=(usr/share/icons/hicolor/$size/apps/$package.png)
done
for file in "${expected[@]}"; do
  [ -f "$root/$file" ] || fail "not installed: /$file"
done
for program in $package qrvl; do
  [ -x "$root/usr/bin/$program" ] || fail "/usr/bin/$program is not executable"
done
"$root/usr/bin/qrvl" --help >/dev/null || fail "the installed qrvl does not run"
echo "installed: ${#expected[@]} files present"

echo "== icons: each PNG has the size of its folder"
for icon in "$share"/icons/hicolor/*/apps/$package.png; do
  size="$(basename "$(dirname "$(dirname "$icon")")")"
  # The PNG header holds width and height as big-endian 32-bit numbers at bytes 16 and 20.
  dimensions="$(od -An -tu1 -j16 -N8 "$icon" | awk '{ printf "%dx%d", $3*256+$4, $7*256+$8 }')"
  [ "$dimensions" = "$size" ] || fail "$icon is $dimensions"
done

echo "== desktop-file-validate"
desktop="$share/applications/$package.desktop"
desktop-file-validate "$desktop" || fail "desktop-file-validate"
grep -q '^Exec=quarvel-sound-librarian %f$' "$desktop" || fail "Exec must pass the opened file"
grep -q '^Icon=quarvel-sound-librarian$' "$desktop" || fail "Icon must name the installed icon"

echo "== xmllint on the MIME definition (well-formedness; no schema is installed offline)"
mime_xml="$share/mime/packages/$package.xml"
xmllint --noout "$mime_xml" || fail "xmllint"
for extension in qrvllib qrvlprog qrvltuns qrvltuno qrvlpreset qrvle_all; do
  grep -q "<glob pattern=\"\*\.$extension\"/>" "$mime_xml" || fail "no glob for .$extension"
done
[ "$(grep -c '<sub-class-of type="application/zip"/>' "$mime_xml")" -eq 5 ] \
  || fail "the five ZIP types must be sub-classes of application/zip"

echo "== update-mime-database and update-desktop-database on the installed tree"
# Both note that the folder is not on the search path, which is the point here; their output
# is shown only when they fail.
update-mime-database "$share/mime" >"$work/mime.log" 2>&1 \
  || { cat "$work/mime.log"; fail "update-mime-database"; }
update-desktop-database "$share/applications" >"$work/desktop.log" 2>&1 \
  || { cat "$work/desktop.log"; fail "update-desktop-database"; }
grep -q "^application/x-quarvel-library=.*$package.desktop" "$share/applications/mimeinfo.cache" \
  || fail "the desktop entry is not registered for application/x-quarvel-library"

echo "== gio: a library file is a quarvel library, and the application opens it"
samples="$work/samples"
mkdir -p "$samples" "$work/home/.local/share" "$work/home/.config"
# Real files where the installed qrvl can make them; the others only need a ZIP signature.
cp "$source_dir/resources/presets/FactoryPreset.qrvlpreset" "$samples/mine.qrvlpreset"
"$root/usr/bin/qrvl" convert "$samples/mine.qrvlpreset" "$samples/Backup 2026.qrvllib" >/dev/null \
  || fail "the installed qrvl cannot convert the factory preset into a library"
"$root/usr/bin/qrvl" convert "$samples/Backup 2026.qrvllib" "$samples/lead.qrvlprog" --program 1 \
  >/dev/null || fail "the installed qrvl cannot take a program out of a library"
printf 'PK\003\004' >"$samples/scale.qrvltuns"
printf 'PK\003\004' >"$samples/octave.qrvltuno"
printf 'QE\000\001' >"$samples/old.qrvle_all"

content_type() {
  env -i PATH="$PATH" HOME="$work/home" XDG_DATA_HOME="$work/home/.local/share" \
    XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_DIRS="$1" GIO_USE_VFS=local \
    gio info -a standard::content-type "$2" 2>/dev/null \
    | sed -n 's/^ *standard::content-type: //p'
}
check_type() {
  local found
  found="$(content_type "$share:/usr/share" "$samples/$1")"
  [ "$found" = "$2" ] || fail "$1 is '$found', expected $2"
  echo "  $1 -> $found"
}
check_type "Backup 2026.qrvllib" application/x-quarvel-library
check_type lead.qrvlprog application/x-quarvel-program
check_type mine.qrvlpreset application/x-quarvel-preset
check_type scale.qrvltuns application/x-quarvel-user-scale
check_type octave.qrvltuno application/x-quarvel-user-octave
check_type old.qrvle_all application/x-quarvel-editor-all-data
# Without the installed tree the same file is not ours: the answer above came from our types.
without="$(content_type /usr/share "$samples/Backup 2026.qrvllib")"
[ "$without" != application/x-quarvel-library ] || fail "the system already knew the type"
# The desktop entry's TryExec hides it unless the installed program is on the PATH.
handlers="$(env -i PATH="$root/usr/bin:$PATH" HOME="$work/home" XDG_DATA_HOME="$work/home/.local/share" \
  XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_DIRS="$share:/usr/share" \
  gio mime application/x-quarvel-library 2>/dev/null || true)"
echo "$handlers" | sed 's/^/  /'
grep -q "$package.desktop" <<<"$handlers" || fail "gio does not offer the application"

echo "== manual pages render without warnings"
for page in "$share"/man/man1/*.1.gz; do
  warnings="$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)"
  [ -z "$warnings" ] || fail "$page: $warnings"
done

echo "== cpack -G DEB"
"$cpack_command" -G DEB --config "$build_dir/CPackConfig.cmake" -B "$work/deb" >"$work/cpack.log" 2>&1 \
  || { cat "$work/cpack.log"; fail "cpack"; }
deb="$(find "$work/deb" -maxdepth 1 -name "${package}_*.deb" | head -n 1)"
[ -n "$deb" ] || { cat "$work/cpack.log"; fail "cpack made no package"; }
echo "package: $(basename "$deb")"

echo "== dpkg-deb --info"
info="$(dpkg-deb --info "$deb")"
echo "$info"
control() { dpkg-deb --field "$deb" "$1"; }
[ "$(control Package)" = "$package" ] || fail "package name"
[ "$(control Section)" = sound ] || fail "section"
depends="$(control Depends)"
for library in libc6 libstdc++6 libasound2 libfreetype6 libpng16-16 libx11-6 libxext6 libxrandr2; do
  grep -q "\b$library\b" <<<"$depends" || fail "Depends lacks $library: $depends"
done

echo "== dpkg-deb --contents"
contents="$(dpkg-deb --contents "$deb")"
for file in "${expected[@]}"; do
  grep -q " \./$file$" <<<"$contents" || fail "not in the package: /$file"
done
owners="$(awk '{ print $2 }' <<<"$contents" | sort -u)"
[ "$owners" = root/root ] || fail "files not owned by root: $owners"
echo "package holds the ${#expected[@]} expected files, all owned by root"

echo "== lintian"
# Warnings are shown but accepted; any error fails. Nothing is suppressed.
if ! lintian --fail-on error --display-info --tag-display-limit 0 "$deb" >"$work/lintian.log" 2>&1; then
  cat "$work/lintian.log"
  fail "lintian reports errors"
fi
cat "$work/lintian.log"
grep -q '^E: ' "$work/lintian.log" && fail "lintian reports errors"

echo "packaging checks passed"
