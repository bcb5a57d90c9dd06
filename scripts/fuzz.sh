#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build for a bounded time each.
set -euo pipefail
build_dir=$1
seconds=$2
shopt -s nullglob
targets=("$build_dir"/fuzz/fuzz_*)
if [ ${#targets[@]} -eq 0 ]; then
  echo "No fuzz targets in $build_dir/fuzz" >&2
  exit 1
fi
for target in "${targets[@]}"; do
  [ -x "$target" ] || continue
  name=$(basename "$target")
  corpus="$build_dir/fuzz/corpus/$name"
  mkdir -p "$corpus"
  echo "Fuzzing $name for ${seconds}s"
  "$target" -max_total_time="$seconds" -print_final_stats=0 "$corpus" "fuzz/seeds/$name" 2>"$build_dir/fuzz/$name.log" \
    || { tail -n 40 "$build_dir/fuzz/$name.log" >&2; exit 1; }
  tail -n 1 "$build_dir/fuzz/$name.log"
done
