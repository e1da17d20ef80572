#!/usr/bin/env bash
# Installs the Windows installer silently into a fresh Wine prefix, checks the programs, the
# Start menu entry, the file types and the uninstall entry, then uninstalls silently and checks
# that all of it is gone, except a file type another program has taken over meanwhile.
# Usage: scripts/test-windows-installer.sh [INSTALLER] (default: the one package-windows.sh made)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="${QRVL_WINDOWS_BUILD_DIR:-$here/build/windows}"
installer="${1:-$build_dir/quarvel-sound-librarian-$(head -1 "$here/VERSION")-win64-setup.exe}"
[ -f "$installer" ] || { echo "no installer at $installer (run scripts/package-windows.sh)" >&2; exit 1; }

unset DISPLAY WAYLAND_DISPLAY
source "$here/scripts/wine-prefix.sh"
qrvl_fresh_wine_prefix "$build_dir/wine-installer"
qrvl_headless_wine

folder="$WINEPREFIX/drive_c/Program Files/quarvel Sound Librarian"
shortcut="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/quarvel Sound Librarian.lnk"
classes='HKLM\Software\Classes'
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\quarvel Sound Librarian'
failures=0
fail() { echo "FAILED: $*"; failures=$((failures + 1)); }
# The default value of a registry key, or nothing when the key is missing.
default_of() { "$wine" reg query "$1" /ve 2>/dev/null | tr -d '\r' | sed -n 's/.*REG_SZ[[:space:]]*//p'; }
has_key() { "$wine" reg query "$1" >/dev/null 2>&1; }

echo "== installing $(basename "$installer")"
timeout 300 "$wine" "$installer" /S
timeout 120 "$wineserver" -w
for file in "quarvel Sound Librarian.exe" qrvl.exe LICENSE.txt README.txt uninstall.exe; do
  [ -f "$folder/$file" ] || fail "not installed: $file"
done
[ -f "$shortcut" ] || fail "no Start menu entry"
for pair in .qrvllib=Library .qrvlprog=Program .qrvlpreset=Preset; do
  extension="${pair%%=*}" type="quarvelSoundLibrarian.${pair#*=}"
  [ "$(default_of "$classes\\$extension")" = "$type" ] || fail "$extension does not name $type"
  command="$(default_of "$classes\\$type\\shell\\open\\command")"
  [ "$command" = '"C:\Program Files\quarvel Sound Librarian\quarvel Sound Librarian.exe" "%1"' ] ||
    fail "$type opens with: $command"
done
has_key "$uninstall_key" || fail "no uninstall entry"
"$wine" "$folder/qrvl.exe" --help >/dev/null 2>&1 || fail "the installed qrvl.exe does not run"

echo "== uninstalling (another program has taken .qrvlprog over)"
"$wine" reg add "$classes\\.qrvlprog" /ve /d Other.Program /f >/dev/null 2>&1
# The uninstaller copies itself away and runs from there; the server waits for it.
timeout 300 "$wine" "C:\\Program Files\\quarvel Sound Librarian\\uninstall.exe" /S
timeout 120 "$wineserver" -w
[ ! -e "$folder" ] || fail "left behind: $(ls "$folder")"
[ ! -e "$shortcut" ] || fail "the Start menu entry is left"
for key in .qrvllib .qrvlpreset quarvelSoundLibrarian.Library quarvelSoundLibrarian.Program \
  quarvelSoundLibrarian.Preset; do
  ! has_key "$classes\\$key" || fail "key left: $key"
done
[ "$(default_of "$classes\\.qrvlprog")" = Other.Program ] || fail "the other program lost .qrvlprog"
! has_key "$uninstall_key" || fail "the uninstall entry is left"

[ "$failures" = 0 ] || exit 1
echo "installer: installs and uninstalls cleanly"
