#!/usr/bin/env bash
# Builds the fuzz targets (in the instrumented tree) and runs each for a while, as many at a
# time as there are cores (each target runs on one core, the same time as alone).
# Usage: scripts/fuzz.sh [SECONDS_PER_TARGET]   (default 30)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:-30}"
build_dir="$here/build/sanitize"
parallel="${QRVL_FUZZ_JOBS:-$(nproc)}"

bash "$here/scripts/sanitize-build.sh"

logs="$build_dir/fuzz-logs"
rm -rf "$logs" && mkdir -p "$logs"

# Runs one target into its log; the log's last line is its exit status.
fuzz_one() {
  local name="$1" corpus="$build_dir/corpus/$1" seeds=()
  mkdir -p "$corpus"
  [ -d "$here/fuzz/seeds/$name" ] && seeds=("$here/fuzz/seeds/$name")
  # A target names its dictionary of tokens in a line "// Dictionary: FILE" (a file in fuzz/).
  local dictionary=() dictionary_name
  dictionary_name="$(sed -n 's|^// Dictionary: ||p' "$here/fuzz/$name.cpp" | head -n 1)"
  [ -n "$dictionary_name" ] && dictionary=("-dict=$here/fuzz/$dictionary_name")
  local status=0
  "$build_dir/$name" -max_total_time="$seconds" -max_len=65536 -rss_limit_mb=2048 \
    -print_final_stats=1 "${dictionary[@]}" "$corpus" "${seeds[@]}" >"$logs/$name.log" 2>&1 || status=$?
  echo "exit status $status" >>"$logs/$name.log"
}

shopt -s nullglob
names=()
for source in "$here"/fuzz/*.cpp; do
  name="$(basename "$source" .cpp)"
  names+=("$name")
  while [ "$(jobs -rp | wc -l)" -ge "$parallel" ]; do wait -n || true; done
  echo "== fuzzing $name for ${seconds}s"
  fuzz_one "$name" &
done
wait

failed=0
for name in "${names[@]}"; do
  echo "== $name"
  tail -n 13 "$logs/$name.log"
  tail -n 1 "$logs/$name.log" | grep -qx "exit status 0" || failed=1
done
[ "$failed" -eq 0 ] || { echo "A fuzz target failed (logs in $logs)."; exit 1; }
