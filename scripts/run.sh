#!/usr/bin/env bash
# `make run`: starts the desktop program when there is a display. Without one it plays the
# demo show without picture, sending its Art-Net frames to 127.0.0.1 only, and shows the
# show's status in the terminal (Ctrl+C stops it).
set -euo pipefail
build_dir=${1:-build}
bin="$build_dir/bin"

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ -x "$bin/kinetra" ]; then
  exec "$bin/kinetra"
fi

if [ ! -x "$bin/kinetra-cli" ] || [ ! -f "$bin/Demo/Demo.scr" ]; then
  echo "run: $bin/kinetra-cli or the demo show is missing; build first ('make build')." >&2
  exit 1
fi
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  echo "The desktop program is not built; playing the demo show without it."
else
  echo "No display: playing the demo show without picture."
fi
echo "Art-Net output goes to 127.0.0.1:6454 only. Ctrl+C stops the show."
exec "$bin/kinetra-cli" play "$bin/Demo/Demo.scr" --dest 127.0.0.1 --bind 127.0.0.1 --headless
