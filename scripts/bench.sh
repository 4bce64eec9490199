#!/usr/bin/env bash
# Runs every benchmark executable of the build, one after another.
set -euo pipefail
build_dir=${1:-build}
shopt -s nullglob
found=0
for exe in "$build_dir"/bench/*/bench_*; do
  [ -x "$exe" ] || continue
  found=1
  echo "== $(basename "$exe")"
  "$exe" --benchmark_counters_tabular=true
done
[ "$found" = 1 ] || echo "no benchmarks built"
