#!/usr/bin/env bash
# Runs a test program on a private X server with two monitors side by side:
# LEFT 1280x720 at (0,0) and RIGHT 1024x768 at (1280,0).
#   run-two-monitors.sh PROGRAM [ARGS...]
set -euo pipefail
fdfile=$(mktemp)
Xvfb -displayfd 3 -screen 0 2304x768x24 -noreset -nolisten tcp 3>"$fdfile" 2>/dev/null &
server=$!
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; rm -f "$fdfile"' EXIT
for _ in $(seq 100); do
  [ -s "$fdfile" ] && break
  sleep 0.05
done
export DISPLAY=:$(head -n1 "$fdfile")
xrandr --setmonitor LEFT 1280/338x720/190+0+0 screen
xrandr --setmonitor RIGHT 1024/270x768/203+1280+0 none
unset QT_QPA_PLATFORM
"$@"
