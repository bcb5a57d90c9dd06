#!/usr/bin/env bash
# Runs every benchmark program of a build.
set -euo pipefail
build_dir=$1
shopt -s nullglob
for program in "$build_dir"/bench/bench_*; do
  [ -x "$program" ] || continue
  echo "== $(basename "$program")"
  "$program" --benchmark_min_time=0.2 "${@:2}"
done
