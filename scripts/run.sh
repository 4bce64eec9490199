#!/usr/bin/env bash
# `make run`: starts the desktop program when there is a display. Without one it plays the
# demo show without picture, sending its Art-Net frames over loopback only, and shows the
# show's status in the terminal. Ctrl+C stops the show cleanly, and that is no failure.
set -uo pipefail
build_dir=${1:-build}
bin="$build_dir/bin"
# The show sends from 127.0.0.1 to 127.0.0.2, so a monitor bound to 127.0.0.2 receives every
# frame (the show itself owns 127.0.0.1:6454).
show_dest=127.0.0.2

# Runs a command as the terminal's foreground job of its own: Ctrl+C reaches it, not make,
# which would otherwise report the interrupt as an error. A stop by Ctrl+C or SIGTERM after
# the program's own clean stop (exit 130 or 143) ends quietly with 0.
run_foreground() {
  set -m
  "$@"
  local status=$?
  set +m
  case $status in
    130 | 143) echo "Stopped."; return 0 ;;
    *) return $status ;;
  esac
}

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ -x "$bin/kinetra" ]; then
  run_foreground "$bin/kinetra"
  exit $?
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
echo "Art-Net output goes to $show_dest:6454 only (loopback). Ctrl+C stops the show."
echo "To watch its frames, in another terminal: $bin/kinetra-cli monitor --bind $show_dest"
run_foreground "$bin/kinetra-cli" play "$bin/Demo/Demo.scr" --dest "$show_dest" \
  --bind 127.0.0.1 --headless
