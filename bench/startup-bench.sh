#!/usr/bin/env bash
# Start-up figures of the desktop program: the time from starting the process until its main
# window is mapped on the screen, and the peak resident memory once the automatic receive from
# the virtual quarvel has finished. Each run starts with a fresh HOME (a first start: settings
# written, factory presets installed). Prints every run, then the medians.
# Usage (needs an X display): xvfb-run -a bench/startup-bench.sh APP [RUNS]
set -euo pipefail
app="$1"
runs="${2:-7}"
title="quarvel Sound Librarian - Untitled"

now_ms() { echo $(($(date +%s%N) / 1000000)); }

viewable_window() {
  local id
  id="$(xwininfo -root -tree 2>/dev/null | grep -F "\"$1" | awk '{print $1}' | head -n 1)"
  [ -n "$id" ] && xwininfo -id "$id" 2>/dev/null | grep -q "IsViewable"
}

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR + 1) / 2)]}'; }

shown=()
peaks=()
for run in $(seq "$runs"); do
  home="$(mktemp -d)"
  start="$(now_ms)"
  HOME="$home" "$app" --virtual-device >/dev/null 2>&1 &
  pid=$!
  until viewable_window "$title"; do sleep 0.005; done
  shown_ms=$(($(now_ms) - start))
  until viewable_window "$title*"; do sleep 0.05; done
  peak_kib="$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")"
  kill -INT "$pid"
  wait "$pid" || true
  rm -rf "$home"
  echo "run $run: window shown after ${shown_ms} ms, peak memory $((peak_kib / 1024)) MiB after the receive"
  shown+=("$shown_ms")
  peaks+=("$((peak_kib / 1024))")
done
echo "median: window shown after $(printf '%s\n' "${shown[@]}" | median) ms," \
  "peak memory $(printf '%s\n' "${peaks[@]}" | median) MiB"
