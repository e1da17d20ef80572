#!/usr/bin/env bash
# Start-up figures of the desktop program beside the framework's floor: the time from starting
# the process until its main window is mapped, for the librarian and for a bare JUCE window of
# the same size built the same way (bench/startup), in interleaved rounds:
#   first start:  a fresh HOME (settings written, factory presets installed);
#   second start: the same HOME again.
# Also the librarian's peak resident memory once the automatic receive from the virtual quarvel
# has finished (first start). Prints every round, then the medians, the ratios and the load
# average before and after.
# Needs a build configured with -DQRVL_BUILD_BENCH=ON and an X display, e.g.
#   xvfb-run -a -s "-screen 0 1600x1200x24" bench/startup-bench.sh build/release [ROUNDS]
set -euo pipefail
build="$1"
rounds="${2:-7}"
title="quarvel Sound Librarian - Untitled"

find_program() {
  local found
  found="$(find "$build" -type f -perm -u+x -name "$1" -not -path "*/CMakeFiles/*" | head -n 1)"
  [ -n "$found" ] || { echo "no '$1' in $build (configure with -DQRVL_BUILD_BENCH=ON)" >&2; exit 2; }
  echo "$found"
}
app="$(find_program "quarvel Sound Librarian")"
bare="$(find_program "Bare JUCE Window")"
timer="$(find_program window-shown-timer)"

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR + 1) / 2)]}'; }
field() { sed -n "s/^$1=//p"; }

# One start in HOME; prints the timer's lines.
start_app() { HOME="$1" "$timer" "$title" "${2:-}" -- "$app" --virtual-device 2>/dev/null; }
start_bare() { HOME="$1" "$timer" "Bare JUCE Window" -- "$bare" 2>/dev/null; }

declare -a app_first app_second bare_first bare_second peaks
load_before="$(cut -d' ' -f1-3 /proc/loadavg)"
printf '%-6s %12s %12s %12s %12s %10s\n' round app-first bare-first app-second bare-second peak-MiB
for round in $(seq "$rounds"); do
  app_home="$(mktemp -d)"
  bare_home="$(mktemp -d)"
  first="$(start_app "$app_home" "$title*")"
  a1="$(field shown_ms <<<"$first")"
  peak=$(($(field peak_kib <<<"$first") / 1024))
  b1="$(start_bare "$bare_home" | field shown_ms)"
  a2="$(start_app "$app_home" | field shown_ms)"
  b2="$(start_bare "$bare_home" | field shown_ms)"
  rm -rf "$app_home" "$bare_home"
  printf '%-6s %12s %12s %12s %12s %10s\n' "$round" "$a1" "$b1" "$a2" "$b2" "$peak"
  app_first+=("$a1") bare_first+=("$b1") app_second+=("$a2") bare_second+=("$b2") peaks+=("$peak")
done
load_after="$(cut -d' ' -f1-3 /proc/loadavg)"

m() { printf '%s\n' "$@" | median; }
ma1="$(m "${app_first[@]}")" mb1="$(m "${bare_first[@]}")"
ma2="$(m "${app_second[@]}")" mb2="$(m "${bare_second[@]}")"
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'; }
echo "median of $rounds rounds (ms to the window mapped):"
echo "  first start:  application $ma1, bare window $mb1, ratio $(ratio "$ma1" "$mb1")"
echo "  second start: application $ma2, bare window $mb2, ratio $(ratio "$ma2" "$mb2")"
echo "  peak memory after the automatic receive: $(m "${peaks[@]}") MiB"
echo "load average (1, 5, 15 min): before $load_before, after $load_after"
