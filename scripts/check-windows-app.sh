#!/usr/bin/env bash
# Starts the cross-built Windows application under Wine on a virtual X server with
# --virtual-device and checks that its main window appears; then closes it. Wine runs in a
# fresh Windows installation of its own inside the build tree, with a home folder of its own,
# and every wait is bounded. Exits non-zero, saying why, when the window does not appear.
# Usage: scripts/check-windows-app.sh [BUILD_DIR]   (after scripts/build-windows.sh)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="$(cd "${1:-$here/build/windows}" && pwd)"
app="$build_dir/quarvel_sound_librarian_artefacts/Release/quarvel Sound Librarian.exe"
title="quarvel Sound Librarian"
wait_seconds="${QRVL_WINDOW_WAIT_SECONDS:-90}"

if [ -z "${QRVL_UNDER_XVFB:-}" ]; then
  [ -f "$app" ] || { echo "check-windows-app: $app is not built" >&2; exit 1; }
  # The server's own time limit too: nothing of this check outlives it.
  exec timeout -k 10 600 env QRVL_UNDER_XVFB=1 \
    xvfb-run -a -s "-screen 0 1400x900x24" bash "${BASH_SOURCE[0]}" "$build_dir"
fi

echo "check-windows-app: preparing a Windows installation for Wine"
source "$here/scripts/wine-prefix.sh"
qrvl_fresh_wine_prefix "$build_dir/wine-app"
timeout 60 "$wineserver" -w

echo "check-windows-app: starting the application with --virtual-device"
log="$build_dir/wine-app-output.log"
timeout "$((wait_seconds + 30))" "$wine" "$app" --virtual-device >"$log" 2>&1 &
disown

# The main window: titled with the program's name ("... - Untitled"), shown, and of a real size
# (the platform window exists a moment before, one pixel high and not yet shown).
main_window_shown() {
  local id info
  for id in $(xwininfo -root -tree 2>/dev/null | grep -F "\"$title - " | awk '{print $1}'); do
    info="$(xwininfo -id "$id" 2>/dev/null)" || continue
    grep -q "Map State: IsViewable" <<<"$info" || continue
    [ "$(awk '/Width:/ {print $2}' <<<"$info")" -ge 300 ] || continue
    [ "$(awk '/Height:/ {print $2}' <<<"$info")" -ge 200 ] || continue
    xwininfo -id "$id" | grep -F "xwininfo: Window id:"
    return 0
  done
  return 1
}

found=""
for ((i = 0; i < wait_seconds; i++)); do
  found="$(main_window_shown || true)"
  [ -z "$found" ] || break
  sleep 1
done

if [ -z "$found" ]; then
  echo "check-windows-app: FAILED: no shown window titled \"$title - ...\" within $wait_seconds s." >&2
  echo "Windows on the display:" >&2
  xwininfo -root -tree 2>/dev/null | grep '"' >&2 || true
  echo "The application's output ($log):" >&2
  tail -n 40 "$log" >&2 || true
  exit 1
fi
echo "check-windows-app: the main window appeared after about $i s: $found"
# A picture of the screen, when asked for (QRVL_WINDOW_SHOT=FILE.png, with ImageMagick's
# import), a while after the start so that the automatic receive has finished.
if [ -n "${QRVL_WINDOW_SHOT:-}" ]; then
  sleep "${QRVL_WINDOW_SHOT_DELAY:-20}"
  import -window root "$QRVL_WINDOW_SHOT"
  echo "check-windows-app: screen saved in $QRVL_WINDOW_SHOT"
fi
