#!/usr/bin/env bash
# Starts the desktop program from the build tree.
set -euo pipefail
build_dir=${1:-build}
exe="$build_dir/bin/kinetra"
if [ ! -x "$exe" ]; then
  echo "Kinetra's desktop program is not built yet; 'make test' runs what exists so far."
  exit 0
fi
exec "$exe"
