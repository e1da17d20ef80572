#!/usr/bin/env bash
# Builds the fuzz targets (in the instrumented tree) and runs each for a while.
# Usage: scripts/fuzz.sh [SECONDS_PER_TARGET]   (default 30)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:-30}"
build_dir="$here/build/sanitize"

bash "$here/scripts/sanitize-build.sh"

shopt -s nullglob
for source in "$here"/fuzz/*.cpp; do
  name="$(basename "$source" .cpp)"
  corpus="$build_dir/corpus/$name"
  mkdir -p "$corpus"
  seeds=()
  [ -d "$here/fuzz/seeds/$name" ] && seeds=("$here/fuzz/seeds/$name")
  # A target names its dictionary of tokens in a line "// Dictionary: FILE" (a file in fuzz/).
  dictionary=()
  dictionary_name="$(sed -n 's|^// Dictionary: ||p' "$source" | head -n 1)"
  [ -n "$dictionary_name" ] && dictionary=("-dict=$here/fuzz/$dictionary_name")
  echo "== fuzzing $name for ${seconds}s"
  "$build_dir/$name" -max_total_time="$seconds" -max_len=65536 -rss_limit_mb=2048 \
    -print_final_stats=1 "${dictionary[@]}" "$corpus" "${seeds[@]}" 2>&1 | tail -n 12
done
