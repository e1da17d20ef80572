#!/usr/bin/env bash
# Start-up figures of the desktop program beside the framework's floor: the time from starting
# the process until its main window is mapped and until it is first painted (what the user
# waits for), for the librarian and for a bare JUCE window of the same size built the same way
# (bench/startup), in interleaved rounds:
#   first start:  a fresh HOME (settings written, factory presets installed);
#   second start: the same HOME again.
# Also the librarian's peak resident memory once the automatic receive from the virtual quarvel
# has finished (first start). Prints every round, then the medians, the ratios and the load
# average before and after.
# With BASELINE_DIR (a folder holding an earlier build of the librarian, e.g. copied aside before
# a change), that build runs in the same rounds, right after the current one, so that a change
# is measured against its baseline under the same load.
# Needs a build configured with -DQRVL_BUILD_BENCH=ON and an X display, e.g.
#   xvfb-run -a -s "-screen 0 1600x1200x24" bench/startup-bench.sh build/release [ROUNDS [BASELINE_DIR]]
set -euo pipefail
build="$1"
rounds="${2:-7}"
baseline_dir="${3:-}"
title="quarvel Sound Librarian - Untitled"

find_program() {
  local found
  found="$(find "$2" -type f -perm -u+x -name "$1" -not -path "*/CMakeFiles/*" | head -n 1)"
  [ -n "$found" ] || { echo "no '$1' in $2 (configure with -DQRVL_BUILD_BENCH=ON)" >&2; exit 2; }
  echo "$found"
}
app="$(find_program "quarvel Sound Librarian" "$build")"
bare="$(find_program "Bare JUCE Window" "$build")"
timer="$(find_program window-shown-timer "$build")"
baseline=""
[ -z "$baseline_dir" ] || baseline="$(find_program "quarvel Sound Librarian" "$baseline_dir")"

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR + 1) / 2)]}'; }
field() { sed -n "s/^$1=//p" <<<"$2"; }

# One start of PROGRAM in HOME (the librarian with LATER_TITLE: until the automatic receive
# has ended); prints the timer's lines.
start_app() { HOME="$2" "$timer" "$title" ${3:+"$3"} -- "$1" --virtual-device 2>/dev/null; }
start_bare() { HOME="$1" "$timer" "Bare JUCE Window" -- "$bare" 2>/dev/null; }

# Results by column name ("app1-map", "bare2-paint", ...), one word per round.
declare -A results
columns=()
record() {
  local name="$1" lines="$2"
  results["$name-map"]+="$(field shown_ms "$lines") "
  results["$name-paint"]+="$(field painted_ms "$lines") "
}
# One first and one second start of the librarian PROGRAM under NAME, in a fresh HOME.
run_app() {
  local name="$1" program="$2" home lines
  home="$(mktemp -d)"
  lines="$(start_app "$program" "$home" "$title*")" || return 1
  record "${name}1" "$lines"
  results["$name-peak"]+="$(($(field peak_kib "$lines") / 1024)) "
  lines="$(start_app "$program" "$home")" || return 1
  record "${name}2" "$lines"
  rm -rf "$home"
}
run_bare() {
  local home lines
  home="$(mktemp -d)"
  lines="$(start_bare "$home")" || return 1
  record bare1 "$lines"
  lines="$(start_bare "$home")" || return 1
  record bare2 "$lines"
  rm -rf "$home"
}

programs=(app bare)
[ -z "$baseline" ] || programs=(app base bare)
for program in "${programs[@]}"; do
  for start in 1 2; do columns+=("$program$start-map" "$program$start-paint"); done
done

load_before="$(cut -d' ' -f1-3 /proc/loadavg)"
printf '%-5s' round
printf ' %11s' "${columns[@]}" app-peakMiB
[ -z "$baseline" ] || printf ' %12s' base-peakMiB
echo
stalled() { echo "round $1: a start did not get that far within the timer's limit" >&2; exit 1; }
for round in $(seq "$rounds"); do
  run_app app "$app" || stalled "$round"
  [ -z "$baseline" ] || run_app base "$baseline" || stalled "$round"
  run_bare || stalled "$round"
  printf '%-5s' "$round"
  for column in "${columns[@]}" app-peak ${baseline:+base-peak}; do
    read -ra values <<<"${results[$column]}"
    printf ' %11s' "${values[-1]}"
  done
  echo
done
load_after="$(cut -d' ' -f1-3 /proc/loadavg)"

med() { read -ra values <<<"${results[$1]}"; printf '%s\n' "${values[@]}" | median; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'; }
echo "median of $rounds rounds, ms from the process start (ratio to the bare window):"
for program in "${programs[@]}"; do
  [ "$program" != bare ] || continue
  label="application"
  [ "$program" = app ] || label="baseline"
  for start in 1 2; do
    when="first start: "
    [ "$start" = 1 ] || when="second start:"
    map="$(med "$program$start-map")" paint="$(med "$program$start-paint")"
    bare_map="$(med "bare$start-map")" bare_paint="$(med "bare$start-paint")"
    printf '  %-11s %s mapped %5s (bare %4s, %5sx), painted %5s (bare %4s, %5sx)\n' "$label" "$when" \
      "$map" "$bare_map" "$(ratio "$map" "$bare_map")" "$paint" "$bare_paint" "$(ratio "$paint" "$bare_paint")"
  done
  echo "  $label peak memory after the automatic receive: $(med "$program-peak") MiB"
done
echo "load average (1, 5, 15 min): before $load_before, after $load_after"
