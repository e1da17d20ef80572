#!/usr/bin/env bash
# Cross-builds both Windows programs and packs them with the licence and a short README into
# build/windows/quarvel-sound-librarian-VERSION-win64.zip, and into an installer beside it,
# quarvel-sound-librarian-VERSION-win64-setup.exe (packaging/windows/installer.nsi). Idempotent.
# Usage: scripts/package-windows.sh [BUILD_DIR]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="$(mkdir -p "${1:-$here/build/windows}" && cd "${1:-$here/build/windows}" && pwd)"
version="$(head -1 "$here/VERSION")"
name="quarvel-sound-librarian-$version-win64"

bash "$here/scripts/build-windows.sh" "$build_dir" qrvl quarvel_sound_librarian

stage="$build_dir/package/$name"
rm -rf "$build_dir/package" && mkdir -p "$stage"
cp "$build_dir/qrvl.exe" "$build_dir/quarvel_sound_librarian_artefacts/Release/quarvel Sound Librarian.exe" "$stage/"
x86_64-w64-mingw32-strip "$stage"/*.exe
# Windows editors expect CRLF line ends in text files.
sed 's/$/\r/' "$here/LICENSE" > "$stage/LICENSE.txt"
sed 's/$/\r/' "$here/packaging/windows/README.txt" > "$stage/README.txt"
# The same bytes from the same build: the last commit's time, no extra attributes, sorted names.
stamp="${SOURCE_DATE_EPOCH:-$(git -C "$here" log -1 --format=%ct 2>/dev/null || date +%s)}"
find "$stage" -exec touch -d "@$stamp" {} +
rm -f "$build_dir/$name.zip"
(cd "$build_dir/package" && find "$name" | LC_ALL=C sort | zip -X -q "$build_dir/$name.zip" -@)
echo "$build_dir/$name.zip"

# The installer holds the same files; makensis writes it with the same time stamp.
rm -f "$build_dir/$name-setup.exe"
SOURCE_DATE_EPOCH="$stamp" makensis -V2 -DVERSION="$version" -DSTAGE="$stage" \
  -DOUTFILE="$build_dir/$name-setup.exe" "$here/packaging/windows/installer.nsi"
echo "$build_dir/$name-setup.exe"
